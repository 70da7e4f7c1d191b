#pragma once
// ViewModelDialog<T>: a view model whose view is a dialog from the ViewDialogService (given to the constructor).
#include <memory>

#include "game/core/class_extensions.h"
#include "game/ui/views/view_dialog_service.h"
#include "game/ui/vm/view_model.h"

namespace game {

template <typename T>
class ViewModelDialog : public ViewModel<T> {
 protected:
  explicit ViewModelDialog(std::shared_ptr<ViewDialogService> viewDialogService)
      : _viewDialogService(ClassExtensions::ThrowIfNull(viewDialogService)) {}
  T& GetView() override { return _viewDialogService->template GetOrCreateIfNotExist<T>(); }
  ViewDialogService& DialogService() const { return *_viewDialogService; }

 private:
  std::shared_ptr<ViewDialogService> _viewDialogService;
};

}  // namespace game
