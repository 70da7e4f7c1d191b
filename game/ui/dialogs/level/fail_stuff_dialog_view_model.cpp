#include "game/ui/dialogs/level/fail_stuff_dialog_view_model.h"

#include "platform/base/format.h"

namespace game {

FailStuffDialogViewModel::FailStuffDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                                   std::shared_ptr<GameService> gameService,
                                                   std::shared_ptr<LevelStuffService> levelStuffService,
                                                   std::shared_ptr<LocalizationSystem> localizationSystem,
                                                   std::shared_ptr<IRewardedPlacement> rewardedPlacement)
    : ViewModelDialog<FailStuffDialog>(std::move(viewDialogService)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _levelStuffService(std::move(levelStuffService)),
      _localizationSystem(std::move(localizationSystem)),
      _rewardedPlacement(rewardedPlacement ? std::move(rewardedPlacement)
                                           : std::make_shared<UnavailableRewardedPlacement>()) {}

void FailStuffDialogViewModel::Initialize() {
  std::weak_ptr<IViewModel> weak = weak_from_this();
  _adReady = _rewardedPlacement->OnLoadedAndReadyToShow.Subscribe([weak] {
    if (auto self = weak.lock()) static_cast<FailStuffDialogViewModel&>(*self).AdReadyHandler();
  });
}

void FailStuffDialogViewModel::Dispose() {
  if (_isDisposed) return;
  _isDisposed = true;
  _adReady.Disconnect();
  ViewModelDialog::Dispose();
}

void FailStuffDialogViewModel::SubscribeView() {
  ViewModelDialog::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  std::weak_ptr<IViewModel> weak = weak_from_this();
  _viewConnections += view->OnAdButtonClicked.Subscribe([weak] {
    if (auto self = weak.lock()) static_cast<FailStuffDialogViewModel&>(*self).AdButtonClickedHandler();
  });
  _viewConnections += view->OnExitButtonClicked.Subscribe([weak] {
    if (auto self = weak.lock()) static_cast<FailStuffDialogViewModel&>(*self).ExitButtonClickedHandler();
  });
}

void FailStuffDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  ViewModelDialog::UnSubscribeView();
}

void FailStuffDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  if (!view || !view->IsShowing()) return;
  const std::string format =
      _localizationSystem ? _localizationSystem->Translate("ui.stuff_fail_dialog.get") : std::string("{0}");
  view->SetAdText(platform::Format(format, kRestoredLives));
  view->Interactable(true);
  AdReadyHandler();
}

void FailStuffDialogViewModel::AdReadyHandler() {
  if (_rewardTaken) return;
  if (auto* view = ModelView()) view->SetAdButtonInteractable(_rewardedPlacement->IsReady());
}

void FailStuffDialogViewModel::AdButtonClickedHandler() {
  if (_rewardTaken || !_rewardedPlacement->IsReady()) return;
  std::weak_ptr<IViewModel> weak = weak_from_this();
  _rewardedPlacement->Show(kRewardPlacement, [weak](bool rewarded) {
    auto self = std::static_pointer_cast<FailStuffDialogViewModel>(weak.lock());
    if (!self || !rewarded || self->_isDisposed || self->_rewardTaken) return;
    self->_rewardTaken = true;
    // Locked before acting: a second tap during the hide must not restore the lives twice.
    if (auto* view = self->ModelView()) view->Interactable(false);
    if (self->_levelStuffService) self->_levelStuffService->RestoreLives();
    self->HideViewAndDispose(nullptr);
  });
}

void FailStuffDialogViewModel::ExitButtonClickedHandler() {
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  _gameService->LeaveLevel(false);
  HideViewAndDispose(nullptr);
}

}  // namespace game
