#pragma once
// FinishRegularDialogViewModel: the dialog after a regular win. With character progress it first
// fills the character picture and waits for a tap on Blank; then the star page shows the new star and
// offers continue (the next level), exit (the menu) and a rewarded star.
//
//   auto finish = viewModelService->GetOrCreateIfNotExist<FinishRegularDialogViewModel>();
//   finish->EnableView(false);      // made hidden at once by the level screens presenter
//   finish->ShowView(nullptr);      // 0.66 s later: the dialog fills itself as it becomes visible
//
// A granted star locks the dialog before it acts (RewardedDialogViewModel).
//
// Lifetime: from its request to HideViewAndDispose (IsDisposed then reads true). The page sequence
// belongs to the view model but animates the view, so it is killed when the view goes
// (UnSubscribeView) and never writes into a destroyed view. Collaborators after the game service may
// be missing (tests, or before their installers run): the parts that need them are skipped.
#include <memory>
#include <string>

#include "game/economy/ads/placements.h"
#include "game/level/flow/game_service.h"
#include "game/level/progression/regular_level_progression_service.h"
#include "game/level/progression/stars_manager.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/rewarded_dialog_view_model.h"
#include "game/ui/dialogs/level/rewarded_placement.h"
#include "game/ui/l10n/localization_system.h"
#include "platform/di/deps.h"
#include "game/level/vfx/floating_service.h"
#include "platform/tween/sequence.h"

namespace game {

class FinishRegularDialogViewModel final : public RewardedDialogViewModel<FinishRegularDialog> {
 public:
  static constexpr const char* kPopupId = "regular_finish_dialog";
  static constexpr const char* kRewardPlacement = Placements::PLACEMENT_ADD_N_STARS;

  using Inject = platform::di::Deps<ViewDialogService, GameService, platform::di::Optional<StarsProgressionService>,
                                    platform::di::Optional<RegularLevelProgressionService>,
                                    platform::di::Optional<StarsManager>, platform::di::Optional<LocalizationSystem>,
                                    platform::di::Optional<IAnalyticsService>, platform::di::Optional<IRewardedPlacement>,
                                    platform::di::Optional<FloatingService>>;
  // ArgumentNullException naming the dialog service or GameService when one is missing.
  FinishRegularDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                               std::shared_ptr<GameService> gameService,
                               std::shared_ptr<StarsProgressionService> starsProgressionService = nullptr,
                               std::shared_ptr<RegularLevelProgressionService> regularLevelProgressionService = nullptr,
                               std::shared_ptr<StarsManager> starsManager = nullptr,
                               std::shared_ptr<LocalizationSystem> localizationSystem = nullptr,
                               std::shared_ptr<IAnalyticsService> analyticsService = nullptr,
                               std::shared_ptr<IRewardedPlacement> rewardedPlacement = nullptr,
                               std::shared_ptr<FloatingService> floatingService = nullptr);

  void Dispose() override;
  // The page sequence, while one runs (tests watch it die with the view).
  const std::shared_ptr<platform::tween::Sequence>& PageSequence() const { return _sequence; }

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;
  void OnRewardGranted() override;
  void OnRewardedReady() override;

 private:
  std::string Translate(const char* key) const;
  void UpdateStars(int32_t current, int32_t max);
  void ShowCharacter();
  void ShowFinish();
  void KillSequence();
  void SendPopup(const char* reason, ShowResult result);

  void BlankButtonClickedHandler();
  void AdButtonClickedHandler();
  void ContinueButtonClickedHandler();
  void ExitButtonClickedHandler();

  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<StarsProgressionService> _starsProgressionService;
  std::shared_ptr<RegularLevelProgressionService> _regularLevelProgressionService;
  std::shared_ptr<StarsManager> _starsManager;
  std::shared_ptr<FloatingService> _floatingService;  // the star that flies to the counter
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::shared_ptr<IAnalyticsService> _analyticsService;

  std::string _cachedStartString;
  bool _starsCompleted = false;
  std::shared_ptr<platform::tween::Sequence> _sequence;
  platform::ConnectionBag _viewConnections;
};

}  // namespace game
