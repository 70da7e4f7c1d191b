/*
 * Opens the shared dialogs through the view model service and sends the closing of the settings
 * dialog through the interstitial gate. It keeps no record of open dialogs: whether one already
 * exists is left to the view model service.
 */
#include "game/ui/ux/ux_service.h"

#include "game/core/class_extensions.h"
#include "game/ui/dialogs/exit/exit_dialog_view_model.h"
#include "game/ui/dialogs/lives/lives_dialog_view_model.h"
#include "game/ui/dialogs/restart/restart_dialog_view_model.h"
#include "game/ui/dialogs/settings/settings_dialog_view_model.h"

namespace game {

UXService::UXService(std::shared_ptr<ViewModelService> viewModelService,
                     std::shared_ptr<InterstitialService> interstitialService,
                     std::shared_ptr<AdsConditionService> adsConditionService)
    : _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _interstitialService(ClassExtensions::ThrowIfNull(interstitialService)),
      _adsConditionService(ClassExtensions::ThrowIfNull(adsConditionService)) {}

void UXService::OpenSettingDialog() { _viewModelService->CreateAndShowIfNotExist<SettingsDialogViewModel>(nullptr); }

// The null argument is the action, so nothing is run through the gate and the dialog is not hidden
// here. The ad condition is read at the moment of the call.
void UXService::CloseSettingsDialog() {
  _interstitialService->ProvideActionThroughAd(kCloseSettingsDialogPlacement, _adsConditionService->IsCloseSettingsDialog(),
                                               nullptr, /*withAwait=*/true, /*withBreaker=*/false);
}

void UXService::OpenLivesDialog() { _viewModelService->CreateAndShowIfNotExist<LivesDialogViewModel>(nullptr); }

// Forwards to the plain opening, so a change there also reaches GameService's no-lives path.
void UXService::OpenLivesDialogNoLives() { OpenLivesDialog(); }

void UXService::OpenRestartDialog() { _viewModelService->CreateAndShowIfNotExist<RestartDialogViewModel>(nullptr); }

void UXService::OpenExitDialog() { _viewModelService->CreateAndShowIfNotExist<ExitDialogViewModel>(nullptr); }

}  // namespace game
