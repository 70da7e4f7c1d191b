#pragma once
// UIToggle: an on/off switch over the Button on its own object. A tap flips it and raises
// OnValueChanged with the new value; SetIsOnWithoutNotify sets it quietly (a view filling itself from
// saved data). The "OnGraphic" node shows while on, the "OffGraphic" node while off.
//
//   {"type": "UIToggle", "OnGraphic": "Knob/On", "OffGraphic": "Knob/Off"}
//
// Main thread only.
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/button.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace game {

class UIToggle final : public platform::scene::Component {
 public:
  bool IsOn() const { return _isOn; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  void SetGraphics(platform::scene::GameObject* onGraphic, platform::scene::GameObject* offGraphic);
  // Drops every listener of OnValueChanged.
  void RemoveAllListeners() { OnValueChanged.Clear(); }

  platform::Event<bool> OnValueChanged;

 protected:
  void Awake() override;

 private:
  void Apply();
  void OnClick() { SetIsOn(!_isOn); }

  platform::Ref<platform::scene::GameObject> _onGraphic;
  platform::Ref<platform::scene::GameObject> _offGraphic;
  platform::ScopedConnection _click;
  bool _isOn = false;
};

}  // namespace game
