#pragma once
// FailDialogViewModel: the dialog after a regular level ran out of time. Continue shows a rewarded ad
// for extra seconds (the level goes on); give-up costs a life (none while infinite lives run) and
// opens the restart dialog.
//
//   viewModelService->CreateAndShowIfNotExist<FailDialogViewModel>(nullptr);   // the regular time-out
//
// Neither button is disabled before it acts on an ad: a show without the reward leaves the dialog
// open and interactable, so the player may try again or give up. Only give-up, which always closes
// the dialog, turns the buttons off first; a granted reward locks the dialog (RewardedDialogViewModel).
//
// Lifetime: from its request to HideViewAndDispose. Collaborators after the game service may be
// missing: their parts are skipped.
#include <memory>
#include <string>

#include "game/economy/ads/placements.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/data/game_play_settings.h"
#include "game/economy/lives/lives_service.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/rewarded_dialog_view_model.h"
#include "game/ui/dialogs/level/rewarded_placement.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/ux/ux_service.h"
#include "platform/di/deps.h"

namespace game {

class FailDialogViewModel final : public RewardedDialogViewModel<FailDialog> {
 public:
  static constexpr const char* kPopupId = "fail_dialog";
  static constexpr const char* kRewardPlacement = Placements::PLACEMENT_ADD_TIME;

  using Inject = platform::di::Deps<ViewDialogService, GameService, platform::di::Optional<LivesService>,
                                    platform::di::Optional<UXService>, platform::di::Optional<LevelManager>,
                                    platform::di::Optional<GamePlaySettings>, platform::di::Optional<LocalizationSystem>,
                                    platform::di::Optional<IAnalyticsService>, platform::di::Optional<IRewardedPlacement>,
                                    platform::di::Optional<GamePlayDataService>>;
  // ArgumentNullException naming the dialog service or GameService when one is missing.
  FailDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<GameService> gameService,
                      std::shared_ptr<LivesService> livesService = nullptr, std::shared_ptr<UXService> uxService = nullptr,
                      std::shared_ptr<LevelManager> levelManager = nullptr,
                      std::shared_ptr<GamePlaySettings> gamePlaySettings = nullptr,
                      std::shared_ptr<LocalizationSystem> localizationSystem = nullptr,
                      std::shared_ptr<IAnalyticsService> analyticsService = nullptr,
                      std::shared_ptr<IRewardedPlacement> rewardedPlacement = nullptr,
                      std::shared_ptr<GamePlayDataService> gamePlayDataService = nullptr);

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;
  void OnRewardGranted() override;
  void OnRewardedReady() override;

 private:
  int FailAddTimeRewarded() const;
  void SendPopup(ShowResult result);
  void ContinueButtonClickedHandler();
  void RestartButtonClickedHandler();

  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<LivesService> _livesService;
  std::shared_ptr<UXService> _uxService;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<GamePlaySettings> _gamePlaySettings;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  platform::ConnectionBag _viewConnections;
};

}  // namespace game
