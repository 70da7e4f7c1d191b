#pragma once
// Collider2D: the base of the 2D shapes that answer "is this world point on me?" for taps.
//
//   auto& shape = GameObject::Create("Cat", &picture.transform()).AddComponent<PolygonCollider2D>();
//   shape.SetPoints({{-0.4f, -0.3f}, {0.4f, -0.3f}, {0.0f, 0.4f}});
//   if (shape.OverlapPoint(tapWorld)) ...          // through the node's world matrix
//   Rect box = shape.Bounds();                     // world-space axis-aligned box
//   Collider2D* top = Physics2D::OverlapPoint(tapWorld);   // physics_2d.h
//
// Every collider joins one process-wide list when it is made and leaves it when its memory is freed,
// in creation order; Physics2D reads that list. A destroyed collider, a disabled one and one on an
// inactive object stay in the list but are skipped by the queries, so re-enabling keeps its place.
// OverlapPoint and Bounds on the shape itself ignore the enabled state: they are pure geometry.
// The shapes read the world matrix at call time, so moving a node needs no refresh.
// A node matrix that has collapsed (a zero scale) contains no point.
#include <cstdint>
#include <vector>

#include "platform/base/rect.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace platform::physics {

class Collider2D : public scene::Component {
 public:
  Collider2D();
  ~Collider2D() override;
  Collider2D(const Collider2D&) = delete;
  Collider2D& operator=(const Collider2D&) = delete;

  virtual bool OverlapPoint(Vector2 world) const = 0;
  virtual Rect Bounds() const = 0;

  // Global and increasing across every collider made in the process.
  uint64_t CreationIndex() const { return _creationIndex; }

  // Every collider whose memory is alive, in creation order, whatever its state.
  static const std::vector<Collider2D*>& All();

 private:
  uint64_t _creationIndex;
};

}  // namespace platform::physics
