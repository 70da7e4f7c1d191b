/*
 * Turns touch events into selections: a finger down is hit-tested in world space, the hit is
 * remembered, and the events go out, the selected object's own first. Enabling the component
 * subscribes it to the current TouchInput, and disabling drops both connections. Down and up are
 * handled independently, so a press is raised whether or not the down selected anything. Selected
 * objects are held as Ref handles, which are tested before use because handlers may destroy them.
 */
#include "platform/touch/select_by_finger.h"

#include <algorithm>

#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/physics/physics_2d.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/touch/touch_input.h"

namespace platform::touch {

std::vector<Selectable*> SelectByFinger::Selected() const {
  std::vector<Selectable*> selected;
  for (const Ref<Selectable>& ref : _selected) {
    // The handle of a gone object stays in the list and is only skipped here; DeselectAll is what
    // empties it.
    if (Selectable* selectable = ref.Get()) selected.push_back(selectable);
  }
  return selected;
}

void SelectByFinger::OnEnable() {
  TouchInput* touch = TouchInput::TryCurrent();
  if (!touch) {
    Log::Warning("[SelectByFinger] No TouchInput exists: '" + gameObject().Name() + "' will select nothing");
    return;
  }
  // The connection dies with this component, so the captured handle is only a guard for the
  // destroyed-but-not-yet-freed window.
  _fingerDown = touch->OnFingerDown.Subscribe(BindWeak(this, &SelectByFinger::HandleFingerDown));
  _fingerUp = touch->OnFingerUp.Subscribe(BindWeak(this, &SelectByFinger::HandleFingerUp));
}

void SelectByFinger::OnDisable() {
  _fingerDown.Disconnect();
  _fingerUp.Disconnect();
}

void SelectByFinger::HandleFingerUp(Finger& finger) {
  if (finger.StartedOverGui() || finger.IsDragged() || !IsActiveAndEnabled()) return;
  OnFingerPress.Raise(finger);
}

void SelectByFinger::HandleFingerDown(Finger& finger) {
  if (finger.StartedOverGui() || !IsActiveAndEnabled()) return;
  const Ref<SelectByFinger> self(this);
  if (Selectable* hit = FindSelectable(finger)) {
    const Ref<Selectable> selectable(hit);
    // Selecting the same object twice keeps one entry, in its first place, yet OnSelected is
    // raised both times.
    if (std::find(_selected.begin(), _selected.end(), selectable) == _selected.end()) _selected.push_back(selectable);
    hit->OnSelected.Raise(finger);
    // The handlers just run may have destroyed either object, so both handles are tested before a
    // member or *hit is used again.
    if (!self || !selectable) return;
    OnSelected.Raise(*hit, finger);
  }
  // A handler above may have switched the selector off or destroyed it: then the tap ends here.
  if (!self || !IsActiveAndEnabled()) return;
  OnFingerDown.Raise(finger);
}

Selectable* SelectByFinger::FindSelectable(const Finger& finger) const {
  const scene::Camera* camera = scene::Camera::Main();
  if (!camera) return nullptr;
  const Vector2 world = camera->ScreenToWorld(finger.ScreenPosition());
  for (physics::Collider2D* collider : physics::Physics2D::OverlapPointAll(world)) {
    Selectable* selectable = collider->gameObject().GetComponent<Selectable>();
    if (selectable && selectable->IsActiveAndEnabled()) return selectable;
  }
  return nullptr;
}

}  // namespace platform::touch
