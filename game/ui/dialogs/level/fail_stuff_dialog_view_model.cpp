#include "game/ui/dialogs/level/fail_stuff_dialog_view_model.h"

#include "platform/base/format.h"

namespace game {

FailStuffDialogViewModel::FailStuffDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                                   std::shared_ptr<GameService> gameService,
                                                   std::shared_ptr<LevelStuffService> levelStuffService,
                                                   std::shared_ptr<LocalizationSystem> localizationSystem,
                                                   std::shared_ptr<IRewardedPlacement> rewardedPlacement)
    : ViewModelDialog<FailStuffDialog>(std::move(viewDialogService)),
      _gameService(ClassExtensions::ThrowIfNull(gameService, "GameService")),
      _levelStuffService(std::move(levelStuffService)),
      _localizationSystem(std::move(localizationSystem)),
      _rewardedPlacement(rewardedPlacement ? std::move(rewardedPlacement)
                                           : std::make_shared<UnavailableRewardedPlacement>()) {}

void FailStuffDialogViewModel::Initialize() {
  _adReady = _rewardedPlacement->OnLoadedAndReadyToShow.Subscribe(Weak(&FailStuffDialogViewModel::AdReadyHandler));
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
  _viewConnections += view->OnAdButtonClicked.Subscribe(Weak(&FailStuffDialogViewModel::AdButtonClickedHandler));
  _viewConnections += view->OnExitButtonClicked.Subscribe(Weak(&FailStuffDialogViewModel::ExitButtonClickedHandler));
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
  _rewardedPlacement->Show(kRewardPlacement, Weak([](FailStuffDialogViewModel& m, bool rewarded) {
    if (!rewarded || m._isDisposed || m._rewardTaken) return;
    m._rewardTaken = true;
    // Locked before acting: a second tap during the hide must not restore the lives twice.
    if (auto* view = m.ModelView()) view->Interactable(false);
    if (m._levelStuffService) m._levelStuffService->RestoreLives();
    m.HideViewAndDispose(nullptr);
  }));
}

void FailStuffDialogViewModel::ExitButtonClickedHandler() {
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  _gameService->LeaveLevel(false);
  HideViewAndDispose(nullptr);
}

}  // namespace game
