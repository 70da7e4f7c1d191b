/*
 * Applies the lives dialog's look to its bound widgets and turns button clicks into the dialog's
 * own events. Bind must come first, since every setter works on the stored widget set and skips
 * what is null. A layout change starts with ResetDialog, then reveals the parts it needs. No
 * choice of layout is made here.
 */
#include "game/ui/dialogs/lives/lives_dialog.h"

#include "game/ui/dialogs/dialog_widgets.h"
#include "platform/base/bind_weak.h"
#include "platform/gui/rect_transform.h"

namespace game {

using namespace dialog_widgets;

// Rebinding replaces the whole widget set and clears the earlier links first, so a second call
// does not add to the first.
void LivesDialog::Bind(Widgets widgets) {
  _widgets = widgets;
  _links.Clear();
  _links.Link(_widgets.GetButton, platform::BindWeak(this, &LivesDialog::OnGetFreeButtonClick));
  _links.Link(_widgets.PriceButton, platform::BindWeak(this, &LivesDialog::OnGetFullButtonClick));
  _links.Link(_widgets.OkButton, platform::BindWeak(this, &LivesDialog::OnBackButtonClick));
}

void LivesDialog::Interactable(bool trigger) {
  SetInteractable(_widgets.OkButton, trigger);
  SetInteractable(_widgets.GetButton, trigger);
  SetInteractable(_widgets.PriceButton, trigger);
}

// Texts and window height are left as they were, so the caller sets those itself after the reset.
void LivesDialog::ResetDialog() {
  if (_widgets.Timer) _widgets.Timer->gameObject().SetActive(false);
  SetActive(_widgets.Effect1, false);
  SetActive(_widgets.InfinityHeart, false);
  SetButtonActive(_widgets.OkButton, false);
  SetButtonActive(_widgets.GetButton, false);
  SetButtonActive(_widgets.PriceButton, false);
  Interactable(true);
}

void LivesDialog::SetTitle(const std::string& text) { SetText(_widgets.Title, text); }
void LivesDialog::SetBody(const std::string& text) { SetText(_widgets.Body, text); }
void LivesDialog::SetTimer(const std::string& text) { SetText(_widgets.Timer, text); }
void LivesDialog::SetHearts(const std::string& text) { SetText(_widgets.Hearts, text); }

// Changes the look only: whether the button takes clicks is set separately by Interactable, so a
// tap can still arrive while no ad is ready.
void LivesDialog::SetGetButtonReady(bool ready) {
  if (_widgets.GetButtonLook) _widgets.GetButtonLook->Interactable(ready);
}

void LivesDialog::Reveal(platform::scene::GameObject* object) { SetActive(object, true); }
void LivesDialog::Reveal(platform::gui::Label* label) {
  if (label) label->gameObject().SetActive(true);
}
void LivesDialog::Reveal(platform::gui::Button* button) { SetButtonActive(button, true); }

// Only y is written; the width read from the rect goes back unchanged.
void LivesDialog::SetWindowHeight(float height) {
  if (!_widgets.Window) return;
  auto* rect = _widgets.Window->gameObject().GetComponent<platform::gui::RectTransform>();
  if (!rect) return;
  auto size = rect->SizeDelta();
  size.y = height;
  rect->SetSizeDelta(size);
}

}  // namespace game
