/*
 * One view serves as both the menu's settings and the pause dialog in a level. Bind connects
 * buttons and switches to the click methods, which only raise events. SetupDialog picks the layout
 * and hides the optional buttons, and SetData fills in the switches silently.
 */
#include "game/ui/dialogs/settings/settings_dialog.h"

#include "game/ui/dialogs/dialog_widgets.h"
#include "platform/base/bind_weak.h"
#include "platform/gui/rect_transform.h"

namespace game {

using namespace dialog_widgets;

void SettingsDialog::Bind(Widgets widgets) {
  _widgets = widgets;
  _links.Clear();
  _links.Link(_widgets.termsButton, platform::BindWeak(this, &SettingsDialog::OnTermsButtonClick));
  _links.Link(_widgets.CMPButton, platform::BindWeak(this, &SettingsDialog::OnCMPClick));
  _links.Link(_widgets.GDPRButton, platform::BindWeak(this, &SettingsDialog::OnGDPRClick));
  _links.Link(_widgets.continueButton, platform::BindWeak(this, &SettingsDialog::OnContinueButtonClick));
  // Close and continue share a handler, so listeners can't tell them apart; SetupDialog shows one
  // or the other, never both.
  _links.Link(_widgets.closeButton, platform::BindWeak(this, &SettingsDialog::OnContinueButtonClick));
  _links.Link(_widgets.exitButton, platform::BindWeak(this, &SettingsDialog::OnExitButtonClick));
  if (_widgets.soundToggle) {
    (void)_widgets.soundToggle->OnValueChanged.Subscribe(platform::BindWeak(this, &SettingsDialog::OnSoundToggleChanged));
  }
  if (_widgets.musicToggle) {
    (void)_widgets.musicToggle->OnValueChanged.Subscribe(platform::BindWeak(this, &SettingsDialog::OnMusicToggleChanged));
  }
  if (_widgets.vibrationToggle) {
    (void)_widgets.vibrationToggle->OnValueChanged.Subscribe(
        platform::BindWeak(this, &SettingsDialog::OnVibrationToggleChanged));
  }
}

// The switches are cleared through the stored pointers, including listeners added elsewhere. The
// base class comes last, after the view has let go of its widgets.
void SettingsDialog::OnDestroy() {
  for (UIToggle* toggle : {_widgets.soundToggle, _widgets.musicToggle, _widgets.vibrationToggle}) {
    if (toggle) toggle->RemoveAllListeners();
  }
  _links.Clear();
  UIViewQuartDialog::OnDestroy();
}

// Covers the three buttons that leave the dialog. The switches, the terms link and the privacy and
// consent buttons keep their state.
void SettingsDialog::Interactable(bool trigger) {
  SetInteractable(_widgets.continueButton, trigger);
  SetInteractable(_widgets.exitButton, trigger);
  SetInteractable(_widgets.closeButton, trigger);
}

// Starts from the menu height with the cat and every optional button off, then turns on what the
// mode needs, so nothing remains from an earlier layout. The privacy and consent buttons end up
// hidden in both modes; ShowGDPRButton and ShowCMPButton therefore have to be called after this,
// or their effect is lost.
void SettingsDialog::SetupDialog(bool isMenu) {
  SetWindowHeight(kMenuHeight);
  Interactable(true);
  SetActive(_widgets.cat, false);
  SetButtonActive(_widgets.CMPButton, false);
  SetButtonActive(_widgets.GDPRButton, false);
  SetButtonActive(_widgets.continueButton, false);
  SetButtonActive(_widgets.exitButton, false);
  SetButtonActive(_widgets.closeButton, false);
  if (isMenu) {
    SetButtonActive(_widgets.closeButton, true);
    return;
  }
  SetWindowHeight(kLevelHeight);
  SetActive(_widgets.cat, true);
  SetButtonActive(_widgets.continueButton, true);
  SetButtonActive(_widgets.exitButton, true);
}

// Set without notifying, since a raised change would reach the listeners as if the player had
// flipped the switch.
void SettingsDialog::SetData(const storage::PreferencesData& data) {
  if (_widgets.soundToggle) _widgets.soundToggle->SetIsOnWithoutNotify(data.Sound);
  if (_widgets.musicToggle) _widgets.musicToggle->SetIsOnWithoutNotify(data.Music);
  if (_widgets.vibrationToggle) _widgets.vibrationToggle->SetIsOnWithoutNotify(data.Vibration);
}

void SettingsDialog::SetTitle(const std::string& text) { SetText(_widgets.title, text); }
void SettingsDialog::ShowGDPRButton(bool show) { SetButtonActive(_widgets.GDPRButton, show); }
void SettingsDialog::ShowCMPButton(bool show) { SetButtonActive(_widgets.CMPButton, show); }
void SettingsDialog::SetCMPInteractable(bool trigger) { SetInteractable(_widgets.CMPButton, trigger); }

void SettingsDialog::SetWindowHeight(float height) {
  if (!_widgets.Window) return;
  auto* rect = _widgets.Window->gameObject().GetComponent<platform::gui::RectTransform>();
  if (!rect) return;
  // The size is read, changed and written back so that the width survives; only the height differs
  // between the layouts.
  auto size = rect->SizeDelta();
  size.y = height;
  rect->SetSizeDelta(size);
}

}  // namespace game
