#pragma once
// ExitDialogViewModel: asks before the player leaves a running level. Continue closes the dialog and
// the level goes on; exit leaves with the fine (a life for a lives-using level, none while infinite
// lives run: GameService and the lives service decide).
//
//   uxService->OpenExitDialog();     // the settings dialog's main-menu button inside a level
//
// Lifetime: from its request to HideViewAndDispose. Main thread only.
#include <memory>

#include "game/economy/lives/lives_service.h"
#include "game/level/flow/game_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/ui/dialogs/exit/exit_dialog.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/di/deps.h"

namespace game {

class ExitDialogViewModel final : public ViewModelDialog<ExitDialog> {
 public:
  static constexpr const char* kPopupId = "exit_dialog";
  static constexpr const char* kBodyKey = "ui.exit_dialog.body";
  static constexpr const char* kBodyNoFineKey = "ui.exit_dialog.body_no_fine";

  using Inject = platform::di::Deps<ViewDialogService, GameService, LivesService, LocalizationSystem, IAnalyticsService>;
  // ArgumentNullException naming the first missing collaborator.
  ExitDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<GameService> gameService,
                      std::shared_ptr<LivesService> livesService, std::shared_ptr<LocalizationSystem> localizationSystem,
                      std::shared_ptr<IAnalyticsService> analyticsService);

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;

 private:
  void SendPopup(ShowResult result);
  void ContinueButtonClickedHandler();
  void ExitButtonClickedHandler();

  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<LivesService> _livesService;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  bool _isInfinity = false;
  bool _acted = false;
  platform::ConnectionBag _viewConnections;
};

}  // namespace game
