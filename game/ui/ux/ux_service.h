#pragma once
// UXService: the dialog openings several features share.
//
//   uxService->OpenLivesDialogNoLives();     // a regular level cannot start: the lives dialog
//   uxService->CloseSettingsDialog();        // through the interstitial gate "close_settings_dialog"
//
// | operation              | effect                                                          |
// | OpenSettingDialog      | CreateAndShowIfNotExist<SettingsDialogViewModel>                |
// | CloseSettingsDialog    | ProvideActionThroughAd("close_settings_dialog", condition, none, |
// |                        | wait for an ad, no ad break)                                    |
// | OpenLivesDialog(NoLives)| CreateAndShowIfNotExist<LivesDialogViewModel>                  |
// | OpenRestartDialog      | CreateAndShowIfNotExist<RestartDialogViewModel>                 |
// | OpenExitDialog         | CreateAndShowIfNotExist<ExitDialogViewModel>                    |
// An open dialog is shown again rather than made twice. GameService reaches OpenLivesDialogNoLives
// through ILivesDialogOpener. Main thread only.
#include <memory>

#include "game/economy/ads/ads_condition_service.h"
#include "game/economy/ads/interstitial_service.h"
#include "game/level/flow/i_lives_dialog_opener.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/di/container.h"

namespace game {

class UXService final : public ILivesDialogOpener {
 public:
  static constexpr const char* kCloseSettingsDialogPlacement = "close_settings_dialog";

  using Inject = platform::di::Deps<ViewModelService, InterstitialService, AdsConditionService>;
  UXService(std::shared_ptr<ViewModelService> viewModelService, std::shared_ptr<InterstitialService> interstitialService,
            std::shared_ptr<AdsConditionService> adsConditionService);

  void OpenSettingDialog();
  void CloseSettingsDialog();
  void OpenLivesDialog();
  void OpenLivesDialogNoLives() override;
  void OpenRestartDialog();
  void OpenExitDialog();

 private:
  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<InterstitialService> _interstitialService;
  std::shared_ptr<AdsConditionService> _adsConditionService;
};

}  // namespace game
