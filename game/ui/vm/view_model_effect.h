#pragma once
// ViewModelEffect<T>: a view model whose view is a game effect from the ViewEffectService (given to the constructor).
#include <memory>

#include "game/core/class_extensions.h"
#include "game/ui/views/view_effect_service.h"
#include "game/ui/vm/view_model.h"

namespace game {

template <typename T>
class ViewModelEffect : public ViewModel<T> {
 protected:
  explicit ViewModelEffect(std::shared_ptr<ViewEffectService> viewEffectService)
      : _viewEffectService(ClassExtensions::ThrowIfNull(viewEffectService)) {}
  T& GetView() override { return _viewEffectService->template GetOrCreateIfNotExist<T>(); }
  ViewEffectService& EffectService() const { return *_viewEffectService; }

 private:
  std::shared_ptr<ViewEffectService> _viewEffectService;
};

}  // namespace game
