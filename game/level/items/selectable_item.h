#pragma once
// SelectableItem: the tappable part of a level object (a hidden animal, a hidden-stuff item, a room
// entry). It pairs the object's collider with its finger-selectable component and is collected once.
//
//   item.onCollected.Subscribe([](SelectableItem& found) { ... });
//   item.Collect();              // collider and selectable off, IsCollected, onCollected(item)
//   item.Enable(false);          // only the collider: the tutorial keeps items untappable for a while
//
// The selectable component is looked up on the same object at Awake; an object without one simply
// cannot be selected by a finger (code can still collect it).
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

namespace platform::physics {
class Collider2D;
}
namespace platform::touch {
class Selectable;
}

namespace game {

class SelectableItem : public platform::scene::Component {
 public:
  int id = 0;
  platform::Ref<platform::touch::Selectable> selectableByFinger;
  platform::Event<SelectableItem&> onCollected;

  bool IsCollected() const { return _isCollected; }

  virtual platform::physics::Collider2D* Collider2D() const = 0;
  virtual void Collect();
  void Enable(bool enabled);

 protected:
  void Awake() override;
  void SetSelectableEnabled(bool enabled);

 private:
  bool _isCollected = false;
};

}  // namespace game
