#pragma once
// PolygonCollider2D: a simple polygon in the node's local units, the shape a hidden item is tapped by.
//
//   auto& shape = item.AddComponent<PolygonCollider2D>();
//   shape.SetPoints({{-0.4f, -0.3f}, {0.4f, -0.3f}, {0.3f, 0.4f}, {-0.3f, 0.4f}});
//   bool hit = shape.OverlapPoint({-6.2f, 2.1f});          // world point
//
// The points may wind either way and may be concave. SetPoints takes only a usable polygon: at
// least 3 points, area above zero, no repeated neighbour and no edges that cross or touch; otherwise
// it throws ArgumentException naming the failure and keeps the old points. Content loaders call
// Validate first, log its sentence with the file and the item, and skip the collider, because bad
// content is data and not a programming mistake.
// A new collider has no points: it contains nothing and its Bounds is the empty box at the node.
// The world test maps the point into local space through the inverse node matrix, so rotated,
// scaled and mirrored parents are exact. A point on an edge counts as inside (polygon_geometry.h).
#include <span>
#include <string>
#include <vector>

#include "platform/physics/collider_2d.h"

namespace platform::physics {

class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return _points; }
  void SetPoints(std::vector<Vector2> points);

  bool OverlapPoint(Vector2 world) const override;
  Rect Bounds() const override;

  // Empty for a usable polygon, else the sentence SetPoints would throw.
  static std::string Validate(std::span<const Vector2> points);

 private:
  std::vector<Vector2> _points;
};

}  // namespace platform::physics
