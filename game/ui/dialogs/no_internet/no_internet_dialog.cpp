/*
 * Binds the two buttons of the no-internet dialog and links their clicks to its events.
 */
#include "game/ui/dialogs/no_internet/no_internet_dialog.h"

#include "platform/base/bind_weak.h"

namespace game {

void NoInternetDialog::Bind(platform::gui::Button* closeButton, platform::gui::Button* tryAgainButton) {
  _closeButton = closeButton;
  _tryAgainButton = tryAgainButton;
  _links.Clear();
  _links.Link(closeButton, platform::BindWeak(this, &NoInternetDialog::OnCloseButtonClick));
  _links.Link(tryAgainButton, platform::BindWeak(this, &NoInternetDialog::OnTryAgainButtonClick));
}

// Visibility and clickability change together, so a hidden close button is also off; a missing
// button is skipped.
void NoInternetDialog::EnableCloseButton(bool trigger) {
  if (auto* button = _closeButton.Get()) {
    button->gameObject().SetActive(trigger);
    button->SetInteractable(trigger);
  }
}

}  // namespace game
