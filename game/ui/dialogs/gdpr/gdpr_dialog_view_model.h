#pragma once
// GDPRDialogViewModel: the privacy dialog. The consent flow listens to OnApplied at the first start;
// the settings dialog's privacy button shows it with nobody listening.
//
//   auto model = viewModelService->GetOrCreateIfNotExist<GDPRDialogViewModel>();
//   auto c = model->OnApplied.Subscribe([weak] { ... });
//   model->ShowView(nullptr);
//
// The links open the terms and privacy pages and leave the dialog up; accept hides and disposes it,
// then raises OnApplied, once however often it is tapped.
// Lifetime: from its request to HideViewAndDispose. Main thread only.
#include <memory>

#include "game/ui/dialogs/gdpr/gdpr_dialog.h"
#include "game/services/consent/i_gdpr_service.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class GDPRDialogViewModel final : public ViewModelDialog<GdprDialog> {
 public:
  using Inject = platform::di::Deps<ViewDialogService, platform::di::Optional<IGDPRService>>;
  // ArgumentNullException when the dialog service is missing; without links the two buttons only log.
  explicit GDPRDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                               std::shared_ptr<IGDPRService> gdprService = nullptr);

  bool IsApplied() const { return _applied; }

  platform::Event<> OnApplied;

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;

 private:
  void TermsOfServiceClickedHandler();
  void PrivacyPolicyClickedHandler();
  void AcceptClickedHandler();

  std::shared_ptr<IGDPRService> _gdprService;
  bool _applied = false;
  platform::ConnectionBag _viewConnections;
};

}  // namespace game
