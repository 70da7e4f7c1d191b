#pragma once
// TouchLevelController: the one shared source of level taps, for the whole run. It makes a root
// object "TouchLevelController" in the persistent scene (so it survives scene loads) carrying the
// level's SelectByFinger, and turns the selector's finger-down and select notifications into
// world-space events (ITouchController).
//
// A finger that selected an item reports its finger-down at once, right after the select. One that
// went down on the bare picture reports it when it is lifted without having become a drag, however
// long it was held: panning the picture never counts as a miss-click, and holding a press does not
// dodge one.
//
//   controller->Enable(true);    // entering a level: the selector listens
//   controller->Enable(false);   // the menu: selections cleared, the selector's object inactive
//
// The world point of a finger is its screen position through Camera::Main() at distance 0 from the
// camera: x and y on the picture, z the camera's own. With no main camera the tap is dropped with a
// warning. The object starts inactive, as in the menu.
//
// Lifetime: the container owns the controller; the scene owns the object, which the controller
// watches and destroys when it goes. A World must exist when the controller is made
// (InvalidOperationException otherwise). The selector needs a TouchInput to hear fingers.
#include <unordered_map>

#include "game/core/states/i_level_input.h"
#include "game/level/touch/i_touch_controller.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace platform::scene {
class GameObject;
}
namespace platform::touch {
class Finger;
class Selectable;
class SelectByFinger;
}  // namespace platform::touch

namespace game {

class TouchLevelController final : public ITouchController, public ILevelInput, public platform::Trackable {
 public:
  static constexpr const char* kObjectName = "TouchLevelController";

  TouchLevelController();
  ~TouchLevelController() override;
  TouchLevelController(const TouchLevelController&) = delete;
  TouchLevelController& operator=(const TouchLevelController&) = delete;

  // Null once something destroyed the controller's object.
  platform::touch::SelectByFinger* Selector() const { return _selector.Get(); }

  // Clears the selector's selections, then switches its object on or off.
  void Enable(bool enabled) override;
  bool IsEnabled() const;

  // The selector's notifications, bound at construction.
  void OnTouchFingerDown(platform::touch::Finger& finger);
  void OnTouchSelectFinger(platform::touch::Selectable& selectable, platform::touch::Finger& finger);
  void OnTouchFingerPress(platform::touch::Finger& finger);

 private:
  static bool TryWorldPoint(const platform::touch::Finger& finger, platform::Vector3& world);

  platform::Ref<platform::scene::GameObject> _object;
  platform::Ref<platform::touch::SelectByFinger> _selector;
  platform::ScopedConnection _fingerDown;
  platform::ScopedConnection _fingerPress;
  platform::ScopedConnection _selected;
  // Per finger index: whether its current press selected an item.
  std::unordered_map<int, bool> _pressSelected;
  bool _selectedThisPress = false;
};

}  // namespace game
