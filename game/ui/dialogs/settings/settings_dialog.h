#pragma once
// SettingsDialog: the sound, music and vibration switches and the terms link; in the menu also the
// privacy and consent-settings buttons and a close button; inside a level it is the pause dialog with
// the cat picture, continue and main menu.
//
//   view.SetupDialog(isMenu);           // the layout of the menu (840 high) or of a level (1020)
//   view.SetData(preferences);          // the three switches, without raising their changes
//
// The close button raises the continue click. The view listens to its switches while its object
// lives and drops every listener of the three when the object is destroyed. Main thread only.
#include "game/core/storage/records/preferences_data.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "game/ui/dialogs/settings/ui_toggle.h"
#include "platform/base/event.h"

namespace game {

class SettingsDialog final : public UIViewQuartDialog {
 public:
  static constexpr float kMenuHeight = 840.0f;
  static constexpr float kLevelHeight = 1020.0f;

  struct Widgets {
    platform::scene::GameObject* cat = nullptr;
    platform::gui::Label* title = nullptr;
    UIToggle* soundToggle = nullptr;
    UIToggle* musicToggle = nullptr;
    UIToggle* vibrationToggle = nullptr;
    platform::gui::Button* termsButton = nullptr;
    platform::gui::Button* CMPButton = nullptr;
    platform::gui::Button* closeButton = nullptr;
    platform::gui::Button* continueButton = nullptr;
    platform::gui::Button* GDPRButton = nullptr;
    platform::gui::Button* exitButton = nullptr;
    platform::scene::Transform* Window = nullptr;
  };

  void Bind(Widgets widgets);
  const Widgets& Parts() const { return _widgets; }

  void Interactable(bool trigger);
  void SetupDialog(bool isMenu);
  void SetData(const storage::PreferencesData& data);
  void SetTitle(const std::string& text);
  void ShowGDPRButton(bool show);
  void ShowCMPButton(bool show);
  void SetCMPInteractable(bool trigger);

  void OnSoundToggleChanged(bool value) { OnSoundChanged.Raise(value); }
  void OnMusicToggleChanged(bool value) { OnMusicChanged.Raise(value); }
  void OnVibrationToggleChanged(bool value) { OnVibrationChanged.Raise(value); }
  void OnTermsButtonClick() { OnTermsOfServiceClicked.Raise(); }
  void OnCMPClick() { OnCMPClicked.Raise(); }
  void OnGDPRClick() { OnGDPRClicked.Raise(); }
  void OnContinueButtonClick() { OnContinueButtonClicked.Raise(); }
  void OnExitButtonClick() { OnExitButtonClicked.Raise(); }

  platform::Event<bool> OnSoundChanged;
  platform::Event<bool> OnMusicChanged;
  platform::Event<bool> OnVibrationChanged;
  platform::Event<> OnTermsOfServiceClicked;
  platform::Event<> OnCMPClicked;
  platform::Event<> OnGDPRClicked;
  platform::Event<> OnContinueButtonClicked;
  platform::Event<> OnExitButtonClicked;

 protected:
  void OnDestroy() override;

 private:
  void SetWindowHeight(float height);

  Widgets _widgets;
  DialogButtonLinks _links;
};

}  // namespace game
