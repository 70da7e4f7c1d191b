#pragma once
// Plain polygon helpers the colliders share: shape checks and a point test in the polygon's own
// space. They take any winding and know nothing of nodes or matrices.
//
//   std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
//   if (auto problem = platform::physics::PolygonProblem(square); !problem.empty()) Log::Error(...);
//   bool hit = platform::physics::PolygonContains(square, {0.5f, 0.5f});   // true
//
// Edge rule: a point on an edge, or at a vertex, counts as inside (within kPolygonEdgeTolerance),
// so a tap that lands exactly on the outline still hits.
#include <span>
#include <string>

#include "platform/base/rect.h"
#include "platform/base/vector.h"

namespace platform::physics {

inline constexpr float kPolygonEdgeTolerance = 1e-4f;

// Shoelace area, positive for counter-clockwise points.
float SignedArea(std::span<const Vector2> points);

// Empty when the points make a usable polygon, else a sentence naming the first failure, checked in
// this order: fewer than 3 points, zero area, a point repeated by its neighbour, two edges that
// cross, touch away from their shared vertex, or fold back on each other.
std::string PolygonProblem(std::span<const Vector2> points);

// Even-odd point test with the edge rule above. Fewer than 3 points contain nothing.
bool PolygonContains(std::span<const Vector2> points, Vector2 point);

// Smallest axis-aligned box around the points; empty at the origin for no points.
Rect BoundsOf(std::span<const Vector2> points);

}  // namespace platform::physics
