#pragma once
// NoInternetDialogViewModel: lives for the whole process, watches the connection and the game state,
// and blocks the game with the no-internet dialog when the device is offline, sparing new players and
// early levels.
//
//   viewModelService->GetOrCreateIfNotExist<NoInternetDialogViewModel>()->ShowViewWithClose();
//
// CheckEthernetConnection, on every connection change, game-state change and try-again:
// - connected: a showing dialog hides (the view model stays);
// - offline, nothing when: no answer from the first connection check yet; neither menu nor level; the
//   dialog is up or a show is already pending; the first run; the first launch is less than
//   delayAfterFirstEntry seconds ago; the stored level L is neither a multiple of levelMod (0: rule
//   off) nor above minLevel;
// - otherwise in the menu it shows at once, in a level after 1 s. The delayed show is pending (so a
//   flapping connection schedules one show, not many) and, when the second is up, tests the
//   connection and the state again before it shows.
// Lifetime: the registry's runtime list makes it at start-up; Dispose drops its subscriptions.
#include <memory>

#include "game/core/device/i_delayed_call_service.h"
#include "game/core/device/i_ethernet_service.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/data/game_play_settings.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/ui/dialogs/no_internet/no_internet_dialog.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/di/deps.h"

namespace game {

class NoInternetDialogViewModel final : public ViewModelDialog<NoInternetDialog> {
 public:
  static constexpr const char* kPopupId = "no_internet_dialog";
  static constexpr float kInGameShowDelay = 1.0f;

  using Inject = platform::di::Deps<ViewDialogService, GamePlaySettings, GameManager, GamePlayDataService,
                                    IAnalyticsService, IEthernetService, IDelayedCallService>;
  // ArgumentNullException naming the first missing collaborator.
  NoInternetDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                            std::shared_ptr<GamePlaySettings> gamePlaySettings, std::shared_ptr<GameManager> gameManager,
                            std::shared_ptr<GamePlayDataService> gamePlayDataService,
                            std::shared_ptr<IAnalyticsService> analyticsService,
                            std::shared_ptr<IEthernetService> ethernetService,
                            std::shared_ptr<IDelayedCallService> delayedCallService);

  void Initialize() override;
  void Dispose() override;

  void ShowViewWithClose();
  void CheckEthernetConnection();
  bool IsShowPending() const { return _isShowPending; }
  bool IsShowing() const { return ModelView() && ModelView()->IsShowing(); }

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;

 private:
  bool IsBlockingAllowed() const;
  void ShowBlocking(const char* showReason);
  void DelayedShow();
  void CloseButtonClickedHandler();
  void SendPopup(const char* showReason, ShowResult result);

  std::shared_ptr<GamePlaySettings> _gamePlaySettings;
  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<IEthernetService> _ethernetService;
  std::shared_ptr<IDelayedCallService> _delayedCallService;
  bool _isShowPending = false;
  platform::ScopedConnection _gameStateChanged;
  platform::ScopedConnection _connectionChanged;
  platform::ConnectionBag _viewConnections;
};

}  // namespace game
