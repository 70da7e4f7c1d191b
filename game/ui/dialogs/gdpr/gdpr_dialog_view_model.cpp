/*
 * Drives the privacy dialog: the links go to the consent service, and accept closes the dialog for
 * good. The _applied flag makes accept a one-time step, and other code can read it through
 * IsApplied.
 */
#include "game/ui/dialogs/gdpr/gdpr_dialog_view_model.h"

#include "platform/app/log.h"

namespace game {

GDPRDialogViewModel::GDPRDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                         std::shared_ptr<IGDPRService> gdprService)
    : ViewModelDialog<GdprDialog>(std::move(viewDialogService)), _gdprService(std::move(gdprService)) {}

void GDPRDialogViewModel::SubscribeView() {
  ViewModelDialog::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  _viewConnections +=
      view->OnTermsOfServiceButtonClicked.Subscribe(Weak(&GDPRDialogViewModel::TermsOfServiceClickedHandler));
  _viewConnections +=
      view->OnPrivacyPolicyButtonClicked.Subscribe(Weak(&GDPRDialogViewModel::PrivacyPolicyClickedHandler));
  _viewConnections += view->OnAcceptButtonClicked.Subscribe(Weak(&GDPRDialogViewModel::AcceptClickedHandler));
}

void GDPRDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  ViewModelDialog::UnSubscribeView();
}

void GDPRDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  if (!view || !view->IsShowing()) return;
  // Sets the button on each show, since the view turns it off on a tap and does not turn it back
  // on itself.
  view->Interactable(!_applied);
}

void GDPRDialogViewModel::TermsOfServiceClickedHandler() {
  // The service is an optional dependency, so a null here is a normal setup.
  if (_gdprService) {
    _gdprService->OpenTermsOfService();
  } else {
    platform::Log::Info("[GDPRDialog] No terms link is bound.");
  }
}

void GDPRDialogViewModel::PrivacyPolicyClickedHandler() {
  if (_gdprService) {
    _gdprService->OpenPrivacyPolicy();
  } else {
    platform::Log::Info("[GDPRDialog] No privacy link is bound.");
  }
}

void GDPRDialogViewModel::AcceptClickedHandler() {
  if (_applied) return;
  _applied = true;
  // Needed because OnApplied, a member, is raised after HideViewAndDispose, which may release the
  // last other reference.
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  HideViewAndDispose(nullptr);
  // Raised last: listeners find IsApplied() already true and the hide already requested, so a
  // listener that closes the dialog need not hide it again.
  OnApplied.Raise();
}

}  // namespace game
