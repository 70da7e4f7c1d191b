#pragma once
// LivesDialogViewModel: the lives dialog's four layouts and its three ways on: a free life for a
// rewarded ad (three a day, then the infinite-lives offer), a full refill from the market, and back.
//
//   uxService->OpenLivesDialog();           // the menu HUD's lives button
//   uxService->OpenLivesDialogNoLives();    // a regular level that cannot start, the restart dialog
//
// | StateDialog | when                   | window | shown                                    |
// | 3 infinity  | infinite lives run     | 840    | infinity heart, OK                       |
// | 0 full      | lives at the maximum   | 840    | OK                                       |
// | 1 not full  | some lives, not all    | 840    | timer, free life                         |
// | 2 none      | no lives               | 1020   | timer, effect, free life, full refill    |
// The layout is updated at show and every second; a switch resets the widgets, nothing else changes
// while the state stays. Every button turns the buttons off before it acts.
//
// A rewarded life counts toward the daily three only when it was given: a reward that arrives with
// the lives already full (they recovered during the ad) gives nothing, logs the collision warning and
// leaves the counters alone. The dialog closes after the ad whatever its result.
//
// Lifetime: from its request to HideViewAndDispose; Dispose drops the record, ad and tick
// subscriptions. Main thread only.
#include <memory>
#include <string>

#include "game/economy/ads/placements.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/storage/records/lifes_data.h"
#include "game/core/tick/tickable_service.h"
#include "game/economy/lives/lives_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/ui/dialogs/level/rewarded_placement.h"
#include "game/ui/dialogs/lives/lives_dialog.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/ux/i_all_lives_purchase.h"
#include "game/ui/ux/i_infinity_lives_offer.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/di/deps.h"

namespace game {

class LivesDialogViewModel final : public ViewModelDialog<LivesDialog> {
 public:
  static constexpr const char* kPopupId = "lives_dialog";
  static constexpr const char* kRewardPlacement = Placements::PLACEMENT_ADD_ONE_LIFE;
  static constexpr const char* kCollisionWarning = "[LivesDialog] Rewarded showing time collision with current time!";
  static constexpr int kRewardedLivesPerDay = 3;

  enum State { Unset = -1, Full = 0, NotFull = 1, None = 2, Infinity = 3 };

  using Inject = platform::di::Deps<ViewDialogService, GamePlayDataService, LivesService, LocalizationSystem,
                                    IRewardedPlacement, TickableService, IAnalyticsService,
                                    platform::di::Optional<IInfinityLivesOffer>, platform::di::Optional<IAllLivesPurchase>>;
  // ArgumentNullException naming the first missing collaborator; the offer and the purchase may be missing.
  LivesDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                       std::shared_ptr<GamePlayDataService> gamePlayDataService,
                       std::shared_ptr<LivesService> livesService, std::shared_ptr<LocalizationSystem> localizationSystem,
                       std::shared_ptr<IRewardedPlacement> rewardedPlacement,
                       std::shared_ptr<TickableService> tickableService, std::shared_ptr<IAnalyticsService> analyticsService,
                       std::shared_ptr<IInfinityLivesOffer> infinityLivesOffer = nullptr,
                       std::shared_ptr<IAllLivesPurchase> allLivesPurchase = nullptr);

  int StateDialog() const { return _stateDialog; }

  void Initialize() override;
  void Dispose() override;

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;

 private:
  void LivesChangedHandler();
  void AdReadyHandler();
  void UpdateDialog();
  void SwitchState(State state);
  void SendPopup(ShowResult result);
  void GetFreeButtonClickedHandler();
  void GetFullButtonClickedHandler();
  void BackButtonClickedHandler();
  void OnRewardedShown(bool rewarded);
  bool IsRewarderToday() const;

  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<LivesService> _livesService;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::shared_ptr<IRewardedPlacement> _rewardedPlacement;
  std::shared_ptr<TickableService> _tickableService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<IInfinityLivesOffer> _infinityLivesOffer;
  std::shared_ptr<IAllLivesPurchase> _allLivesPurchase;

  int _stateDialog = Unset;
  std::shared_ptr<storage::LifesData> _lives;
  std::string _timerText;
  bool _isRewarder = true;
  bool _closing = false;
  platform::ScopedConnection _livesChanged;
  platform::ScopedConnection _adReady;
  platform::ScopedConnection _secondsTick;
  platform::ConnectionBag _viewConnections;
};

}  // namespace game
