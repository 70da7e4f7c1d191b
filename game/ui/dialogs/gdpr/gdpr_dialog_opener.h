#pragma once
// GDPRDialogOpener: the ui's side of the GDPR layer. Shows the privacy dialog through its view model
// and reports the player's accept to the one waiting for it.
//
//   opener->Open([] { /* accepted */ });   // false while the dialogs root is not built
//   opener->Close();                       // hide, then dispose (nothing once accepted: it closed itself)
#include <functional>
#include <memory>

#include "game/services/consent/i_gdpr_dialog_opener.h"
#include "game/ui/dialogs/gdpr/gdpr_dialog_view_model.h"
#include "game/ui/views/view_dialog_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class GDPRDialogOpener final : public IGDPRDialogOpener, public std::enable_shared_from_this<GDPRDialogOpener> {
 public:
  using Inject = platform::di::Deps<ViewModelService, ViewDialogService>;
  GDPRDialogOpener(std::shared_ptr<ViewModelService> viewModelService,
                   std::shared_ptr<ViewDialogService> viewDialogService);

  bool Open(std::function<void()> onAccepted) override;
  void Close() override;

  // The open dialog, for the player's input layer and tests.
  GdprDialog* Dialog() const;

 private:
  void OnAccepted();

  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<ViewDialogService> _viewDialogService;
  std::weak_ptr<GDPRDialogViewModel> _model;
  std::function<void()> _onAccepted;
  platform::ScopedConnection _applied;
};

}  // namespace game
