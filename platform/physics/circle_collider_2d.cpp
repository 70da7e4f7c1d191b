/*
 * Works out the circle's place in the world from the node's current matrix on each call and caches
 * nothing; the point test and the box both build on WorldCenter and WorldRadius.
 */
#include "platform/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/scene/transform.h"

namespace platform::physics {
namespace {

// Rounding in the matrix chain must not push a point that lies on the rim outside.
constexpr float kRimTolerance = 1e-5f;

}  // namespace

void CircleCollider2D::SetRadius(float radius) {
  // Written as a negated >= so that NaN, which fails every ordered comparison, is rejected along
  // with negative values.
  if (!(radius >= 0.0f)) {
    throw ArgumentException(Format("CircleCollider2D.SetRadius: the radius must be zero or more, got {0}", radius));
  }
  _radius = radius;
}

Vector2 CircleCollider2D::WorldCenter() const { return transform().TransformPoint(_offset); }

float CircleCollider2D::WorldRadius() const {
  const Matrix2D& m = transform().WorldMatrix();
  const float xAxis = std::hypot(m.a, m.b);
  const float yAxis = std::hypot(m.c, m.d);
  return _radius * std::max(xAxis, yAxis);
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
  const float radius = WorldRadius();
  // The slack is absolute up to radius 1 and relative above it: radius 0.5 reaches 0.50001, radius
  // 100 reaches 100.001.
  const float reach = radius + kRimTolerance * std::max(1.0f, radius);
  return (world - WorldCenter()).SqrLength() <= reach * reach;
}

Rect CircleCollider2D::Bounds() const {
  const Vector2 center = WorldCenter();
  const float radius = WorldRadius();
  return Rect(center.x - radius, center.y - radius, radius * 2.0f, radius * 2.0f);
}

}  // namespace platform::physics
