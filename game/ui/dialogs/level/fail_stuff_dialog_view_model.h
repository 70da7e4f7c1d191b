#pragma once
// FailStuffDialogViewModel: the dialog after the in-level lives of a hidden-stuff room ran out. The
// ad button (only with a rewarded ad ready) gives the lives back; exit leaves the level.
//
//   viewModelService->CreateAndShowIfNotExist<FailStuffDialogViewModel>(nullptr);
//
// The ad button is never disabled before it acts: a show without the reward leaves the dialog as it
// was, and a granted one locks it (RewardedDialogViewModel). Lifetime: from its request to
// HideViewAndDispose. The level service and localisation may be missing: their parts are skipped.
#include <memory>

#include "game/economy/ads/placements.h"
#include "game/level/flow/game_service.h"
#include "game/level/services/level_stuff_service.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/rewarded_dialog_view_model.h"
#include "game/ui/dialogs/level/rewarded_placement.h"
#include "game/ui/l10n/localization_system.h"
#include "platform/di/deps.h"

namespace game {

class FailStuffDialogViewModel final : public RewardedDialogViewModel<FailStuffDialog> {
 public:
  static constexpr const char* kRewardPlacement = Placements::PLACEMENT_ADD_STUFF_LIVES;
  static constexpr int kRestoredLives = 3;

  using Inject = platform::di::Deps<ViewDialogService, GameService, platform::di::Optional<LevelStuffService>,
                                    platform::di::Optional<LocalizationSystem>, platform::di::Optional<IRewardedPlacement>>;
  // ArgumentNullException naming the dialog service or GameService when one is missing.
  FailStuffDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<GameService> gameService,
                           std::shared_ptr<LevelStuffService> levelStuffService = nullptr,
                           std::shared_ptr<LocalizationSystem> localizationSystem = nullptr,
                           std::shared_ptr<IRewardedPlacement> rewardedPlacement = nullptr);

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;
  void OnRewardGranted() override;
  void OnRewardedReady() override;

 private:
  void AdButtonClickedHandler();
  void ExitButtonClickedHandler();

  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<LevelStuffService> _levelStuffService;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  platform::ConnectionBag _viewConnections;
};

}  // namespace game
