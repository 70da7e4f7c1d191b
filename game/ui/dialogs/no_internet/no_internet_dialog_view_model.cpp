/*
 * Decides when being offline blocks the game and shows or hides the dialog accordingly. Connection
 * changes, game-state changes and the try-again button all end in CheckEthernetConnection, which
 * hides, shows at once or schedules DelayedShow. IsBlockingAllowed holds the conditions and is
 * asked both before scheduling and again before the delayed show. ShowViewWithClose is the
 * separate way in that skips those conditions.
 */
#include "game/ui/dialogs/no_internet/no_internet_dialog_view_model.h"

#include <chrono>

namespace game {

NoInternetDialogViewModel::NoInternetDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                                     std::shared_ptr<GamePlaySettings> gamePlaySettings,
                                                     std::shared_ptr<GameManager> gameManager,
                                                     std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                                     std::shared_ptr<IAnalyticsService> analyticsService,
                                                     std::shared_ptr<IEthernetService> ethernetService,
                                                     std::shared_ptr<IDelayedCallService> delayedCallService)
    : ViewModelDialog<NoInternetDialog>(std::move(viewDialogService)),
      _gamePlaySettings(ClassExtensions::ThrowIfNull(gamePlaySettings)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _ethernetService(ClassExtensions::ThrowIfNull(ethernetService)),
      _delayedCallService(ClassExtensions::ThrowIfNull(delayedCallService)) {}

void NoInternetDialogViewModel::Initialize() {
  _gameStateChanged =
      _gameManager->OnGameStateChanged.Subscribe(Weak(&NoInternetDialogViewModel::CheckEthernetConnection));
  _connectionChanged =
      _ethernetService->SubscribeConnectionChanged(Weak(&NoInternetDialogViewModel::CheckEthernetConnection));
}

void NoInternetDialogViewModel::Dispose() {
  _gameStateChanged.Disconnect();
  _connectionChanged.Disconnect();
  // Clearing the flag makes a delayed call that still arrives return at its first test.
  _isShowPending = false;
  ViewModelDialog::Dispose();
}

void NoInternetDialogViewModel::SubscribeView() {
  ViewModelDialog::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  _viewConnections += view->OnCloseButtonClicked.Subscribe(Weak(&NoInternetDialogViewModel::CloseButtonClickedHandler));
  _viewConnections +=
      view->OnTryAgainButtonClicked.Subscribe(Weak(&NoInternetDialogViewModel::CheckEthernetConnection));
}

void NoInternetDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  ViewModelDialog::UnSubscribeView();
}

void NoInternetDialogViewModel::SendPopup(const char* showReason, ShowResult result) {
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, showReason, result), true);
}

// All conditions must pass, and the level rule comes last. With levelMod 5 and minLevel 20, level
// 10 blocks as a multiple, 21 blocks as above the minimum, and 12 does not block.
bool NoInternetDialogViewModel::IsBlockingAllowed() const {
  if (!_ethernetService->IsConnectionChecked() || _ethernetService->IsConnected()) return false;
  if (!_gameManager->IsMenu() && !_gameManager->IsGame()) return false;
  if (ModelView() || _isShowPending) return false;
  auto& fast = *_gamePlayDataService->GameFastData();
  if (fast.IsFirstLaunch()) return false;
  const auto& rules = _gamePlaySettings->blockContentSettings;
  // Wall-clock seconds since the epoch, because the stored first-launch stamp has to stay
  // comparable across restarts; a steady clock would not be.
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  if (now - static_cast<double>(fast.FirstLaunchTimeStamp()) < static_cast<double>(rules.delayAfterFirstEntry)) {
    return false;
  }
  const int32_t level = fast.LevelNumber()->GetData();
  // The zero test must stand first, as it keeps the remainder from dividing by zero.
  const bool byMod = rules.levelMod != 0 && level % rules.levelMod == 0;
  return byMod || level > rules.minLevel;
}

// Reconnecting does not cancel a pending show here; DelayedShow finds the connection back and
// drops it.
void NoInternetDialogViewModel::CheckEthernetConnection() {
  if (_ethernetService->IsConnected()) {
    if (IsShowing()) HideView(nullptr);
    return;
  }
  if (!IsBlockingAllowed()) return;
  if (_gameManager->IsGame()) {
    // Set before the call is scheduled, so further checks during the delay are refused by
    // IsBlockingAllowed.
    _isShowPending = true;
    _delayedCallService->DelayedCallAsync(kInGameShowDelay, Weak(&NoInternetDialogViewModel::DelayedShow));
    return;
  }
  ShowBlocking("disconnected_in_menu");
}

void NoInternetDialogViewModel::DelayedShow() {
  if (!_isShowPending) return;
  // Must be cleared before the next test: IsBlockingAllowed refuses while a show is pending, so
  // the dialog would never appear otherwise.
  _isShowPending = false;
  // The connection or the state may have changed during the delay.
  if (!IsBlockingAllowed()) return;
  // The reason is chosen afresh, since the player may have gone from the level to the menu during
  // the delay.
  ShowBlocking(_gameManager->IsGame() ? "disconnected_in_game" : "disconnected_in_menu");
}

// The close button is set explicitly on each show, because ShowViewWithClose leaves it on.
void NoInternetDialogViewModel::ShowBlocking(const char* showReason) {
  SendPopup(showReason, ShowResult::Showed);
  ShowView(nullptr);
  if (auto* view = ModelView()) view->EnableCloseButton(false);
}

// Opens whatever the connection is and sends no popup event. If the device is online, the next
// connection check hides the dialog again.
void NoInternetDialogViewModel::ShowViewWithClose() {
  ShowView(nullptr);
  if (auto* view = ModelView()) view->EnableCloseButton(true);
}

void NoInternetDialogViewModel::CloseButtonClickedHandler() {
  if (!IsShowing()) return;
  // Turned off before hiding starts, so a second tap cannot report another close.
  if (auto* view = ModelView()) view->EnableCloseButton(false);
  SendPopup("user", ShowResult::Closed);
  HideView(nullptr);
}

}  // namespace game
