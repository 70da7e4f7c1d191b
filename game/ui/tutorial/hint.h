#pragma once
// Hint: one bubble of the first-level tutorial, shown and hidden with the quart pop, placed beside
// what it points at.
//
//   hint.SetTarget(&timer.transform());
//   hint.SetOffset({0, -250, 0});
//   hint.UpdatePosition(true);      // at the target, moved by offset in the hint's parent's units
//   hint.PlaceAtWorld(item.Position() + Vector3{0, 3, 0});
//   hint.Show([weak] { ... });
//
// A hint on a UI rectangle is placed through its anchored position, so the layout keeps it there.
// Local placement reads the target where it is on screen, whatever its parent: for a target whose
// parent covers the same rectangle as the hint's, that is the target's local position + offset.
// Without a target UpdatePosition leaves the hint where it is. Main thread only.
#include "game/ui/kit/ui_view.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/scene/transform.h"

namespace game {

class Hint final : public UIViewQuart {
 public:
  platform::scene::Transform* Target() const { return _target.Get(); }
  void SetTarget(platform::scene::Transform* target) { _target = target; }
  platform::Vector3 Offset() const { return _offset; }
  void SetOffset(platform::Vector3 offset) { _offset = offset; }

  // Local: the offset is in the parent's units; else in world units.
  void UpdatePosition(bool isLocal);
  void PlaceAtWorld(platform::Vector3 world);

 private:
  platform::Vector2 ToParent(platform::Vector3 world) const;
  void PlaceAtLocal(platform::Vector2 local);

  platform::Ref<platform::scene::Transform> _target;
  platform::Vector3 _offset;
};

}  // namespace game
