/*
 * Keeps one boolean in step with two graphics, with taps and SetIsOn sharing one path that
 * notifies listeners.
 */
#include "game/ui/dialogs/settings/ui_toggle.h"

#include "platform/base/bind_weak.h"

namespace game {

void UIToggle::Awake() {
  if (auto* button = gameObject().GetComponent<platform::gui::Button>()) {
    _click = button->OnClick.Subscribe(platform::BindWeak(this, &UIToggle::OnClick));
  }
  Apply();
}

void UIToggle::SetIsOn(bool value) {
  // Setting the current value again raises nothing; otherwise state and graphics change first, so
  // listeners already see the new IsOn.
  if (_isOn == value) return;
  SetIsOnWithoutNotify(value);
  OnValueChanged.Raise(value);
}

void UIToggle::SetIsOnWithoutNotify(bool value) {
  _isOn = value;
  Apply();
}

void UIToggle::SetGraphics(platform::scene::GameObject* onGraphic, platform::scene::GameObject* offGraphic) {
  _onGraphic = onGraphic;
  _offGraphic = offGraphic;
  Apply();
}

void UIToggle::Apply() {
  if (auto* on = _onGraphic.Get()) on->SetActive(_isOn);
  if (auto* off = _offGraphic.Get()) off->SetActive(!_isOn);
}

}  // namespace game
