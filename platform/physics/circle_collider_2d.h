#pragma once
// CircleCollider2D: a circle of `radius` around `offset`, both in the node's local units.
//
//   auto& disc = entry.AddComponent<CircleCollider2D>();
//   disc.SetRadius(1.5f);
//   disc.SetOffset({0.0f, 0.2f});
//   bool hit = disc.OverlapPoint(tapWorld);
//
// The centre follows the node matrix exactly. The world radius is the radius times the larger of
// the node's two world axis lengths (the lengths of the matrix columns), so a circle under a
// non-uniform scale stays a circle that covers the stretched shape along its long axis instead of
// becoming an ellipse; a mirror changes nothing. A point on the rim counts as inside. A negative
// radius throws ArgumentException; radius 0 contains only its centre.
#include "platform/physics/collider_2d.h"

namespace platform::physics {

class CircleCollider2D : public Collider2D {
 public:
  static constexpr float kDefaultRadius = 0.5f;

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset) { _offset = offset; }

  Vector2 WorldCenter() const;
  float WorldRadius() const;

  bool OverlapPoint(Vector2 world) const override;
  Rect Bounds() const override;

 private:
  float _radius = kDefaultRadius;
  Vector2 _offset;
};

}  // namespace platform::physics
