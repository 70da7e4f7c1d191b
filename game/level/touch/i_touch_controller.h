#pragma once
// ITouchController: the level's taps in world space. A finger that did not start over the UI raises
// OnItemSelected (when it went down on a selectable object) and then OnFingerDown, for the same tap
// and in that order; the per-level TouchSelectionLogic relies on it.
//
//   auto c = controller->OnFingerDown.Subscribe([](platform::Vector3 world) { ... });
//
// Only the implementation raises these events.
#include "platform/base/event.h"
#include "platform/base/vector.h"

namespace platform::touch {
class Selectable;
}

namespace game {

class ITouchController {
 public:
  virtual ~ITouchController() = default;

  platform::Event<platform::Vector3> OnFingerDown;
  platform::Event<platform::touch::Selectable&, platform::Vector3> OnItemSelected;
};

}  // namespace game
