#pragma once
// SelectByFinger: the level's selector. On every finger down that did not start over the UI it
// hit-tests the colliders under the finger and selects the first one whose object has an enabled
// Selectable.
//
//   auto& selector = GameObject::Create("Selector").AddComponent<SelectByFinger>();
//   auto a = selector.OnSelected.Subscribe([](Selectable& s, Finger& f) { ... });
//   auto b = selector.OnFingerDown.Subscribe([](Finger& f) { ... });
//   auto p = selector.OnFingerPress.Subscribe([](Finger& f) { ... });   // lifted, never dragged
//   selector.DeselectAll();
//
// Order for one finger down: Selectable::OnSelected, then this OnSelected (only when something was
// hit), then OnFingerDown (always, unless a handler switched the selector off or destroyed it). So a
// listener learns that a tap selected something before it hears of the tap itself.
// OnFingerPress follows when a finger that did not start over the UI is lifted without ever having
// become a drag (Finger::IsDragged), however long it was held, so a listener can tell a press on the
// bare picture from a drag of it.
// The point goes to the world through Camera::Main(); the collider order is Physics2D's (newest
// first). With no main camera nothing is selected and OnFingerDown is still raised.
//
// It listens to TouchInput::Current() while it is active and enabled (subscribing in OnEnable), so a
// disabled selector, or one on an inactive object, hears nothing. A selector enabled while no
// TouchInput exists logs a warning and stays deaf until it is enabled again.
#include <vector>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/touch/finger.h"
#include "platform/touch/selectable.h"

namespace platform::touch {

class SelectByFinger : public scene::Component {
 public:
  // What this selector selected and has not let go, oldest first; gone objects are left out.
  std::vector<Selectable*> Selected() const;
  void DeselectAll() { _selected.clear(); }

  // The selector's reaction to one finger down, as TouchInput delivers it.
  void HandleFingerDown(Finger& finger);
  void HandleFingerUp(Finger& finger);

  Event<Selectable&, Finger&> OnSelected;
  Event<Finger&> OnFingerDown;
  Event<Finger&> OnFingerPress;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Selectable* FindSelectable(const Finger& finger) const;

  std::vector<Ref<Selectable>> _selected;
  ScopedConnection _fingerDown;
  ScopedConnection _fingerUp;
};

}  // namespace platform::touch
