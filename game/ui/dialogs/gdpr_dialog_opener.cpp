#include "game/ui/dialogs/gdpr_dialog_opener.h"

#include <utility>

#include "game/core/class_extensions.h"

namespace game {

GDPRDialogOpener::GDPRDialogOpener(std::shared_ptr<ViewBuilder> viewBuilder,
                                   std::shared_ptr<LocalizationService> localizationService)
    : _viewBuilder(ClassExtensions::ThrowIfNull(viewBuilder)),
      _localizationService(ClassExtensions::ThrowIfNull(localizationService)) {}

bool GDPRDialogOpener::Open(std::function<void()> onAccepted) {
  if (!_dialog) {
    auto* root = _viewBuilder->DialogsRoot();
    if (!root) return false;
    _dialog = GDPRDialog::Create(*root, *_localizationService);
  }
  _onAccepted = std::move(onAccepted);
  std::weak_ptr<GDPRDialogOpener> weak = weak_from_this();
  _accepted = _dialog->OnAcceptClicked.Subscribe([weak] {
    if (auto self = weak.lock()) self->OnAccepted();
  });
  _dialog->Show(nullptr);
  return true;
}

void GDPRDialogOpener::Close() {
  _accepted.Disconnect();
  if (!_dialog) return;
  // The dialog keeps itself alive through its hide and is disposed at its end.
  auto dialog = std::move(_dialog);
  dialog->Hide([dialog] { dialog->Dispose(); });
}

void GDPRDialogOpener::OnAccepted() {
  // Once: a second tap during the hide must not accept again.
  _accepted.Disconnect();
  if (auto accepted = std::move(_onAccepted)) accepted();
}

}  // namespace game
