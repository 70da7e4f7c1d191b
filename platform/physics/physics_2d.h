#pragma once
// Physics2D: point queries over every live collider, for taps on the level.
//
//   if (Collider2D* hit = Physics2D::OverlapPoint(tapWorld)) Select(hit->gameObject());
//   auto hits = Physics2D::OverlapPointAll(tapWorld);      // newest collider first
//   std::stable_sort(hits.begin(), hits.end(), ByMySortingOrder);   // the caller's own order
//
// Only colliders that are active and enabled (Component::IsActiveAndEnabled: enabled, not destroyed,
// object active in the hierarchy) take part. Results come newest collider first (reverse creation
// order): a stand-in for "topmost" that callers refine with their own key, such as a sorting order
// read from a component on the same object. The pointers borrow: keep a Ref<Collider2D> to hold on
// past the current frame. The queries call no game code, so they are safe from any hook.
// Raycasts are not offered.
#include <vector>

#include "platform/base/vector.h"
#include "platform/physics/collider_2d.h"

namespace platform::physics {

class Physics2D {
 public:
  Physics2D() = delete;

  // The newest active, enabled collider containing the point, or nullptr.
  static Collider2D* OverlapPoint(Vector2 world);
  // Every active, enabled collider containing the point, newest first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 world);
};

}  // namespace platform::physics
