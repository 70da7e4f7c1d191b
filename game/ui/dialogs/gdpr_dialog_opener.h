#pragma once
// GDPRDialogOpener: the ui's side of the GDPR layer. Makes the privacy dialog under the dialogs root
// on first open and reports the player's accept to the one waiting for it.
//
//   opener->Open([] { /* accepted */ });   // false while the ui root is not built
//   opener->Close();                       // hide, then dispose
#include <functional>
#include <memory>

#include "game/services/consent/i_gdpr_dialog_opener.h"
#include "game/ui/dialogs/gdpr_dialog.h"
#include "game/ui/l10n/localization_service.h"
#include "game/ui/view_builder.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class GDPRDialogOpener final : public IGDPRDialogOpener, public std::enable_shared_from_this<GDPRDialogOpener> {
 public:
  using Inject = platform::di::Deps<ViewBuilder, LocalizationService>;
  GDPRDialogOpener(std::shared_ptr<ViewBuilder> viewBuilder, std::shared_ptr<LocalizationService> localizationService);

  bool Open(std::function<void()> onAccepted) override;
  void Close() override;

  // The open dialog, for the player's input layer and tests.
  GDPRDialog* Dialog() const { return _dialog.get(); }

 private:
  void OnAccepted();

  std::shared_ptr<ViewBuilder> _viewBuilder;
  std::shared_ptr<LocalizationService> _localizationService;
  std::shared_ptr<GDPRDialog> _dialog;
  std::function<void()> _onAccepted;
  platform::ScopedConnection _accepted;
};

}  // namespace game
