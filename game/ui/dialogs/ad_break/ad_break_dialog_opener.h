#pragma once
// AdBreakDialogOpener: the ad breaker's notice (IAdBreakDialog) through the view-model registry.
//
//   opener->Show(onShown);      // gets or makes AdBreakDialogViewModel and shows it
//   opener->HideAndDispose();   // the open notice closes with HideViewAndDispose; none: nothing
#include <functional>
#include <memory>

#include "game/economy/ads/i_ad_break_dialog.h"
#include "game/ui/dialogs/ad_break/ad_break_dialog_view_model.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/di/deps.h"

namespace game {

class AdBreakDialogOpener final : public IAdBreakDialog {
 public:
  using Inject = platform::di::Deps<ViewModelService>;
  // ArgumentNullException("ViewModelService") when missing.
  explicit AdBreakDialogOpener(std::shared_ptr<ViewModelService> viewModelService);

  void Show(std::function<void()> onShown) override;
  void HideAndDispose() override;

 private:
  std::shared_ptr<ViewModelService> _viewModelService;
  std::weak_ptr<AdBreakDialogViewModel> _model;
};

}  // namespace game
