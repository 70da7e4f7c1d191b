/*
 * Turns one selector's finger notifications into world-space tap events, at most one finger-down
 * event per press. The select notification has to come before the finger-down of the same press:
 * it sets a flag that the finger-down takes and files under the finger's index. The later press
 * notification reads that entry to tell whether the tap was already reported.
 */
#include "game/level/touch/touch_level_controller.h"

#include <utility>

#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/touch/select_by_finger.h"

namespace game {

using platform::touch::Finger;
using platform::touch::Selectable;
using platform::touch::SelectByFinger;

TouchLevelController::TouchLevelController() {
  platform::scene::GameObject& object = platform::scene::GameObject::Create(kObjectName);
  platform::scene::DontDestroyOnLoad(object);
  // Inactive before the selector is added, so it never listens until a level enables it.
  object.SetActive(false);
  SelectByFinger& selector = object.AddComponent<SelectByFinger>();
  _object = &object;
  _selector = &selector;
  _selected = selector.OnSelected.Subscribe(platform::BindWeak(this, &TouchLevelController::OnTouchSelectFinger));
  _fingerDown = selector.OnFingerDown.Subscribe(platform::BindWeak(this, &TouchLevelController::OnTouchFingerDown));
  _fingerPress =
      selector.OnFingerPress.Subscribe(platform::BindWeak(this, &TouchLevelController::OnTouchFingerPress));
}

// The handlers are disconnected before the object goes, so tearing down the selector cannot call
// back into a controller being destroyed. The object reference is empty if something else
// destroyed it first.
TouchLevelController::~TouchLevelController() {
  _selected.Disconnect();
  _fingerDown.Disconnect();
  _fingerPress.Disconnect();
  if (platform::scene::GameObject* object = _object.Get()) platform::scene::Destroy(*object);
}

void TouchLevelController::Enable(bool enabled) {
  SelectByFinger* selector = _selector.Get();
  if (!selector) {
    platform::Log::Warning("[TouchLevelController] The selector's object was destroyed: level taps stay off");
    return;
  }
  // Selections are cleared while the selector's object is still in its old state, and on both
  // switching on and off, so none carries over between the level and the menu.
  selector->DeselectAll();
  selector->gameObject().SetActive(enabled);
}

bool TouchLevelController::IsEnabled() const {
  const platform::scene::GameObject* object = _object.Get();
  return object && object->ActiveSelf();
}

void TouchLevelController::OnTouchFingerDown(Finger& finger) {
  // Taking the flag also resets it, so the next finger to go down on the bare picture is not
  // mistaken for a selecting one.
  const bool selected = std::exchange(_selectedThisPress, false);
  _pressSelected[finger.Index()] = selected;
  // A press that hit no item waits for OnTouchFingerPress, since it may still turn into a drag.
  if (!selected) return;
  platform::Vector3 world;
  if (TryWorldPoint(finger, world)) OnFingerDown.Raise(world);
}

void TouchLevelController::OnTouchSelectFinger(Selectable& selectable, Finger& finger) {
  _selectedThisPress = true;
  platform::Vector3 world;
  if (TryWorldPoint(finger, world)) OnItemSelected.Raise(selectable, world);
}

void TouchLevelController::OnTouchFingerPress(Finger& finger) {
  const auto press = _pressSelected.find(finger.Index());
  // A finger without an entry counts as one that selected nothing, and its tap is reported here.
  // The entry is erased because finger indices come back with later presses.
  const bool selected = press != _pressSelected.end() && press->second;
  if (press != _pressSelected.end()) _pressSelected.erase(press);
  if (selected) return;
  platform::Vector3 world;
  if (TryWorldPoint(finger, world)) OnFingerDown.Raise(world);
}

bool TouchLevelController::TryWorldPoint(const Finger& finger, platform::Vector3& world) {
  const platform::scene::Camera* camera = platform::scene::Camera::Main();
  if (!camera) {
    platform::Log::Warning("[TouchLevelController] No main camera: the tap is dropped");
    return false;
  }
  const platform::Vector2 point = camera->ScreenToWorld(finger.ScreenPosition());
  world = {point.x, point.y, camera->transform().Position().z};
  return true;
}

}  // namespace game
