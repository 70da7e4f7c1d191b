#pragma once
// ViewModelScreen<T>: a view model whose view is a screen from the ViewScreenService (given to the constructor).
#include <memory>

#include "game/core/class_extensions.h"
#include "game/ui/views/view_screen_service.h"
#include "game/ui/vm/view_model.h"

namespace game {

template <typename T>
class ViewModelScreen : public ViewModel<T> {
 protected:
  explicit ViewModelScreen(std::shared_ptr<ViewScreenService> viewScreenService)
      : _viewScreenService(ClassExtensions::ThrowIfNull(viewScreenService)) {}
  T& GetView() override { return _viewScreenService->template GetOrCreateIfNotExist<T>(); }
  ViewScreenService& ScreenService() const { return *_viewScreenService; }

 private:
  std::shared_ptr<ViewScreenService> _viewScreenService;
};

}  // namespace game
