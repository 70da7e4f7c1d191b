/*
 * Offers the player a rewarded ad in exchange for in-level lives, or a way out of the level. The
 * ad path runs from the button through ShowRewarded to OnRewardGranted, where the level service
 * restores the lives; the exit path leaves the level and disposes of the dialog. The base class's
 * reward lock is shared by both the ready notice and the ad button, which do nothing once it is
 * set.
 */
#include "game/ui/dialogs/level/fail_stuff_dialog_view_model.h"

#include "platform/base/format.h"

namespace game {

FailStuffDialogViewModel::FailStuffDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                                   std::shared_ptr<GameService> gameService,
                                                   std::shared_ptr<LevelStuffService> levelStuffService,
                                                   std::shared_ptr<LocalizationSystem> localizationSystem,
                                                   std::shared_ptr<IRewardedPlacement> rewardedPlacement)
    : RewardedDialogViewModel<FailStuffDialog>(std::move(viewDialogService), std::move(rewardedPlacement)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _levelStuffService(std::move(levelStuffService)),
      _localizationSystem(std::move(localizationSystem)) {}

void FailStuffDialogViewModel::SubscribeView() {
  RewardedDialogViewModel::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  _viewConnections += view->OnAdButtonClicked.Subscribe(Weak(&FailStuffDialogViewModel::AdButtonClickedHandler));
  _viewConnections += view->OnExitButtonClicked.Subscribe(Weak(&FailStuffDialogViewModel::ExitButtonClickedHandler));
}

// Undoes SubscribeView in reverse: this dialog's buttons are disconnected first, then the base's
// part.
void FailStuffDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  RewardedDialogViewModel::UnSubscribeView();
}

void FailStuffDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  if (!view || !view->IsShowing()) return;
  const std::string format =
      _localizationSystem ? _localizationSystem->Translate("ui.stuff_fail_dialog.get") : std::string("{0}");
  // Without localisation the format is just the placeholder, so the text is "3".
  view->SetAdText(platform::Format(format, kRestoredLives));
  view->Interactable(true);
  OnRewardedReady();
}

void FailStuffDialogViewModel::OnRewardedReady() {
  // An ad that becomes ready after the reward was granted must not light the button again on a
  // locked dialog.
  if (IsRewardLocked()) return;
  if (auto* view = ModelView()) view->SetAdReady(RewardedPlacement().IsReady());
}

void FailStuffDialogViewModel::AdButtonClickedHandler() {
  // Readiness is asked again at the click, because the button shows only what was true at the last
  // notice.
  if (IsRewardLocked() || !RewardedPlacement().IsReady()) return;
  ShowRewarded(kRewardPlacement);
}

void FailStuffDialogViewModel::OnRewardGranted() {
  // No count is passed, so the number on the button comes from kRestoredLives alone and has to be
  // kept in step with what the service restores.
  if (_levelStuffService) _levelStuffService->RestoreLives();
}

void FailStuffDialogViewModel::ExitButtonClickedHandler() {
  // Keeps the view model alive until the handler returns, even if disposal drops its other owners.
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  _gameService->LeaveLevel(false);
  HideViewAndDispose(nullptr);
}

}  // namespace game
