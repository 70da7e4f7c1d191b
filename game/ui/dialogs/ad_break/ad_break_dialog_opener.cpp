/*
 * Shows the notice through the view-model registry and remembers it only weakly, so this opener
 * does not keep the model alive.
 */
#include "game/ui/dialogs/ad_break/ad_break_dialog_opener.h"

#include "game/core/class_extensions.h"

namespace game {

AdBreakDialogOpener::AdBreakDialogOpener(std::shared_ptr<ViewModelService> viewModelService)
    : _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)) {}

void AdBreakDialogOpener::Show(std::function<void()> onShown) {
  auto model = _viewModelService->GetOrCreateIfNotExist<AdBreakDialogViewModel>();
  _model = model;
  model->ShowView(std::move(onShown));
}

void AdBreakDialogOpener::HideAndDispose() {
  // The exchange empties _model before hiding, so a second call finds nothing to close.
  if (auto model = std::exchange(_model, {}).lock()) model->HideViewAndDispose(nullptr);
}

}  // namespace game
