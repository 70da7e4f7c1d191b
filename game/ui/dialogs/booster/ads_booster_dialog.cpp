/*
 * Binds the template's widgets and forwards the two buttons to the dialog's click methods. Each
 * booster state shows one centre picture and sets the matching icon on the get button; the text
 * setters work independently of the state.
 */
#include "game/ui/dialogs/booster/ads_booster_dialog.h"

#include "platform/base/bind_weak.h"

namespace game {

namespace {

// A label that was not bound is skipped, so setting its text does nothing.
void SetLabel(platform::gui::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void AdsBoosterDialog::Bind(Widgets widgets) {
  _widgets = std::move(widgets);
  // Links from an earlier Bind are dropped first, so binding again does not leave old buttons
  // connected or answer one click twice.
  _links.Clear();
  _links.Link(_widgets.GetButton, platform::BindWeak(this, &AdsBoosterDialog::OnContinueButtonClick));
  _links.Link(_widgets.BackButton, platform::BindWeak(this, &AdsBoosterDialog::OnBackButtonClick));
}

// Touches only the get button; the back button keeps its state.
void AdsBoosterDialog::Interactable(bool trigger) {
  if (_widgets.GetButton) _widgets.GetButton->SetInteractable(trigger);
}

// Compares each centre with the chosen one, so a single pass turns one on and the others off. For
// the find booster, shown is CenterFind: CenterTime and CenterProjector go inactive and CenterFind
// active, whatever was shown before.
void AdsBoosterDialog::SetCenter(platform::scene::GameObject* shown, const char* icon) {
  for (auto* center : {_widgets.CenterTime, _widgets.CenterFind, _widgets.CenterProjector}) {
    if (center) center->SetActive(center == shown);
  }
  if (_widgets.IconButton) _widgets.IconButton->SetSprite(icon);
}

void AdsBoosterDialog::SetStateToTimeBooster() { SetCenter(_widgets.CenterTime, kTimeSprite); }
void AdsBoosterDialog::SetStateToFindBooster() { SetCenter(_widgets.CenterFind, kFindSprite); }
void AdsBoosterDialog::SetStateToProjectorBooster() { SetCenter(_widgets.CenterProjector, kProjectorSprite); }

void AdsBoosterDialog::SetBodyText(const std::string& text) { SetLabel(_widgets.BodyText, text); }
void AdsBoosterDialog::SetAddTimeText(const std::string& text) { SetLabel(_widgets.AddTimeText, text); }
void AdsBoosterDialog::SetTextButton(const std::string& text) { SetLabel(_widgets.TextButton, text); }
void AdsBoosterDialog::SetCountButton(const std::string& text) { SetLabel(_widgets.CountButton, text); }

}  // namespace game
