/*
 * Stores an outline only once it passes validation, then tests points in local space but builds
 * the box in world space, reading the node's matrix on each call.
 */
#include "platform/physics/polygon_collider_2d.h"

#include <cmath>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/physics/polygon_geometry.h"
#include "platform/scene/transform.h"

namespace platform::physics {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  if (std::string problem = Validate(points); !problem.empty()) {
    throw ArgumentException("PolygonCollider2D.SetPoints: " + problem);
  }
  _points = std::move(points);
}

std::string PolygonCollider2D::Validate(std::span<const Vector2> points) { return PolygonProblem(points); }

bool PolygonCollider2D::OverlapPoint(Vector2 world) const {
  if (_points.empty()) return false;
  const Matrix2D& matrix = transform().WorldMatrix();
  // Matrix2D::Inverse falls back to the identity for a collapsed matrix, which would hit points
  // that are nowhere near the node.
  if (std::fabs(matrix.Determinant()) < 1e-12f) return false;
  return PolygonContains(_points, matrix.Inverse().Apply(world));
}

Rect PolygonCollider2D::Bounds() const {
  const Matrix2D& matrix = transform().WorldMatrix();
  // BoundsOf would put the box for no points at the world origin; the matrix translation puts it
  // at the node.
  if (_points.empty()) return Rect(matrix.tx, matrix.ty, 0.0f, 0.0f);
  std::vector<Vector2> world;
  world.reserve(_points.size());
  // Boxing the transformed points keeps the box tight under rotation, where transforming the
  // corners of a local box could make it larger.
  for (const Vector2 p : _points) world.push_back(matrix.Apply(p));
  return BoundsOf(world);
}

}  // namespace platform::physics
