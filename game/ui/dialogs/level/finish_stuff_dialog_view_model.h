#pragma once
// FinishStuffDialogViewModel: the dialog after a hidden-stuff win, target of the room picture's win
// animation (GetWorldShinePoint of its view), with one exit to the menu.
//
//   auto finish = viewModelService->GetOrCreateIfNotExist<FinishStuffDialogViewModel>();
//   finish->EnableView(false);     // hidden while the picture flies
//   finish->ShowView(nullptr);     // shine plays; exit leaves the level
//
// Lifetime: from its request to HideViewAndDispose. Analytics may be missing (then no pop-up event).
#include <memory>

#include "game/level/flow/game_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/di/deps.h"

namespace game {

class FinishStuffDialogViewModel final : public ViewModelDialog<FinishStuffDialog> {
 public:
  static constexpr const char* kPopupId = "staff_finish_dialog";

  using Inject = platform::di::Deps<ViewDialogService, GameService, platform::di::Optional<IAnalyticsService>>;
  // ArgumentNullException naming the dialog service or GameService when one is missing.
  FinishStuffDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                             std::shared_ptr<GameService> gameService,
                             std::shared_ptr<IAnalyticsService> analyticsService = nullptr);

  void Dispose() override;
  bool IsDisposed() const { return _isDisposed; }

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;

 private:
  void ExitButtonClickedHandler();

  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  bool _isDisposed = false;
  platform::ScopedConnection _exitClicked;
};

}  // namespace game
