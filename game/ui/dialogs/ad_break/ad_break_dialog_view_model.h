#pragma once
// AdBreakDialogViewModel: the ad-break notice's view model; it adds nothing to the dialog pattern.
//
//   auto model = viewModelService->GetOrCreateIfNotExist<AdBreakDialogViewModel>();
//   model->ShowView(onShown);
//   model->HideViewAndDispose(nullptr);
#include <memory>

#include "game/ui/dialogs/ad_break/ad_break_dialog.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/di/deps.h"

namespace game {

class AdBreakDialogViewModel final : public ViewModelDialog<AdBreakDialog> {
 public:
  using Inject = platform::di::Deps<ViewDialogService>;
  // ArgumentNullException("ViewDialogService") when missing.
  explicit AdBreakDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService)
      : ViewModelDialog<AdBreakDialog>(std::move(viewDialogService)) {}
};

}  // namespace game
