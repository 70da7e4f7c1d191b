#pragma once
// Selectable: marks an object a finger can select. The component's enabled state is the switch: a
// disabled one (or one on an inactive object) is passed over by SelectByFinger, which then tries the
// next collider under the finger.
//
//   auto& selectable = cat.AddComponent<Selectable>();    // next to the object's Collider2D
//   auto c = selectable.OnSelected.Subscribe([](Finger& finger) { ... });
//   selectable.SetEnabled(false);                          // found: no more selections
//
// OnSelected is raised by the selector, before the selector's own OnSelected.
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/touch/finger.h"

namespace platform::touch {

class Selectable : public scene::Component {
 public:
  Event<Finger&> OnSelected;
};

}  // namespace platform::touch
