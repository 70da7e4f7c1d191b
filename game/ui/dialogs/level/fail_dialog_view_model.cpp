/*
 * Runs the time-out dialog as event handlers over a view that may be absent, so each handler
 * fetches the view again and tests it. Becoming visible fills in the texts and the ad state. A
 * continue click goes out through ShowRewarded and, if the reward is granted, comes back in
 * OnRewardGranted, which adds seconds to the current level's timer and restarts it. A restart
 * click takes its own path: it charges a life, hands over to the restart dialog or leaves the
 * level, and disposes of this dialog.
 */
#include "game/ui/dialogs/level/fail_dialog_view_model.h"

#include "game/economy/lives/lives_reasons.h"
#include "game/level/play/level_analytics_parameters.h"
#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_timer.h"
#include "game/services/analytics/level_start_analytic_event.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "platform/base/format.h"

namespace game {

FailDialogViewModel::FailDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                         std::shared_ptr<GameService> gameService,
                                         std::shared_ptr<LivesService> livesService,
                                         std::shared_ptr<UXService> uxService, std::shared_ptr<LevelManager> levelManager,
                                         std::shared_ptr<GamePlaySettings> gamePlaySettings,
                                         std::shared_ptr<LocalizationSystem> localizationSystem,
                                         std::shared_ptr<IAnalyticsService> analyticsService,
                                         std::shared_ptr<IRewardedPlacement> rewardedPlacement,
                                         std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : RewardedDialogViewModel<FailDialog>(std::move(viewDialogService), std::move(rewardedPlacement)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _livesService(std::move(livesService)),
      _uxService(std::move(uxService)),
      _levelManager(std::move(levelManager)),
      _gamePlaySettings(std::move(gamePlaySettings)),
      _localizationSystem(std::move(localizationSystem)),
      _analyticsService(std::move(analyticsService)),
      _gamePlayDataService(std::move(gamePlayDataService)) {}

// Both the button text and the granted time read the number here, so what is promised and what is
// given stay equal. Without settings, the default of a fresh GamePlaySettings is used.
int FailDialogViewModel::FailAddTimeRewarded() const {
  return _gamePlaySettings ? _gamePlaySettings->FailAddTimeRewarded : GamePlaySettings{}.FailAddTimeRewarded;
}

void FailDialogViewModel::SendPopup(ShowResult result) {
  if (_analyticsService) _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, "user", result), true);
}

// The base subscribes even when there is no view; only this dialog's two buttons depend on one.
void FailDialogViewModel::SubscribeView() {
  RewardedDialogViewModel::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  _viewConnections += view->OnContinueButtonClicked.Subscribe(Weak(&FailDialogViewModel::ContinueButtonClickedHandler));
  _viewConnections += view->OnRestartButtonClicked.Subscribe(Weak(&FailDialogViewModel::RestartButtonClickedHandler));
}

void FailDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  RewardedDialogViewModel::UnSubscribeView();
}

// Acts only when the view has become visible; a change to hidden returns early.
void FailDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  if (!view || !view->IsShowing()) return;
  view->Setup(_livesService && _livesService->IsInfiniteLives());
  const std::string seconds = _localizationSystem ? _localizationSystem->Translate("simple.sec") : "sec";
  // With 30 seconds and no localisation the button reads "+ 30 sec".
  view->SetContinueText(platform::Format("+ {0} {1}", FailAddTimeRewarded(), seconds));
  view->Interactable(true);
  OnRewardedReady();
}

void FailDialogViewModel::OnRewardedReady() {
  if (auto* view = ModelView()) view->SetContinueReady(RewardedPlacement().IsReady());
}

void FailDialogViewModel::ContinueButtonClickedHandler() {
  if (IsRewardLocked()) return;
  SendPopup(ShowResult::Clicked);
  // Shown whether or not an ad is ready: an unready show reports no reward, and the dialog stays.
  ShowRewarded(kRewardPlacement);
}

void FailDialogViewModel::OnRewardGranted() {
  // Counted now, written with the document's next save.
  if (_gamePlayDataService) {
    // The statistics may be unavailable, in which case only the counting is skipped and the time
    // is still granted.
    if (auto stats = _gamePlayDataService->GamePlayData()->StorageData().PlayerStatistics().GetData()) {
      ++stats->ADSRewardedAddTime;
      ++stats->ADSRewardedAddTimeInDay;
    }
  }
  if (_levelManager && _levelManager->CurrentLevel()) {
    auto& presenter = _levelManager->CurrentLevel()->Presenter();
    // A presenter without a timer gets no seconds, but the level start event below is still sent
    // for it.
    if (auto* timed = dynamic_cast<IUseTimer*>(&presenter)) {
      // The seconds go in before the timer starts again, so it does not resume on the time that
      // has already run out.
      timed->Timer().Benefit(static_cast<float>(FailAddTimeRewarded()));
      timed->Timer().Start();
    }
    if (_analyticsService) {
      _analyticsService->SendEvent(
          std::make_shared<LevelStartAnalyticEvent>(LevelAnalyticsParameters::Identity(presenter)), true);
    }
  }
}

void FailDialogViewModel::RestartButtonClickedHandler() {
  // Holds the view model alive to the end of the handler, since disposing of the dialog may
  // release its last other owner.
  auto self = shared_from_this();
  // Buttons go off before the life is charged, so a second tap cannot charge another one.
  if (auto* view = ModelView()) view->Interactable(false);
  SendPopup(ShowResult::Closed);
  // Called even while infinite lives run: this handler does not test for them. It comes before the
  // restart dialog opens, so that dialog meets the lives as they are after the charge.
  if (_livesService) _livesService->DecreaseLives(LivesReasons::GIVE_UP);
  if (_uxService) {
    _uxService->OpenRestartDialog();
  } else {
    // Without the restart dialog the player still needs a way out of the stopped level.
    _gameService->LeaveLevel(false);
  }
  HideViewAndDispose(nullptr);
}

}  // namespace game
