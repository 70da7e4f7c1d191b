#include "platform/physics/polygon_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/base/format.h"

namespace platform::physics {
namespace {

// Twice the signed area of the triangle (a, b, c); positive when c lies left of a->b.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

int Sign(float value, float tolerance) {
  if (value > tolerance) return 1;
  if (value < -tolerance) return -1;
  return 0;
}

// c is known to lie on the line through a and b; is it inside the segment's box?
bool WithinSegmentBox(Vector2 a, Vector2 b, Vector2 c, float tolerance) {
  return c.x >= std::min(a.x, b.x) - tolerance && c.x <= std::max(a.x, b.x) + tolerance &&
         c.y >= std::min(a.y, b.y) - tolerance && c.y <= std::max(a.y, b.y) + tolerance;
}

bool SegmentsMeet(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2, float tolerance) {
  const int d1 = Sign(Cross(q1, q2, p1), tolerance);
  const int d2 = Sign(Cross(q1, q2, p2), tolerance);
  const int d3 = Sign(Cross(p1, p2, q1), tolerance);
  const int d4 = Sign(Cross(p1, p2, q2), tolerance);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  if (d1 == 0 && WithinSegmentBox(q1, q2, p1, tolerance)) return true;
  if (d2 == 0 && WithinSegmentBox(q1, q2, p2, tolerance)) return true;
  if (d3 == 0 && WithinSegmentBox(p1, p2, q1, tolerance)) return true;
  if (d4 == 0 && WithinSegmentBox(p1, p2, q2, tolerance)) return true;
  return false;
}

// Adjacent edges a->b and b->c share b; they overlap only when c turns straight back along a->b.
bool FoldsBack(Vector2 a, Vector2 b, Vector2 c, float tolerance) {
  if (Sign(Cross(a, b, c), tolerance) != 0) return false;
  return Vector2::Dot(a - b, c - b) > 0.0f;
}

bool OnSegment(Vector2 a, Vector2 b, Vector2 p, float tolerance) {
  const Vector2 ab = b - a;
  const float lengthSquared = ab.SqrLength();
  float t = lengthSquared > 0.0f ? Vector2::Dot(p - a, ab) / lengthSquared : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return (a + ab * t - p).SqrLength() <= tolerance * tolerance;
}

}  // namespace

float SignedArea(std::span<const Vector2> points) {
  double twice = 0.0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector2 a = points[i];
    const Vector2 b = points[(i + 1) % points.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(twice * 0.5);
}

std::string PolygonProblem(std::span<const Vector2> points) {
  const size_t n = points.size();
  if (n < 3) return Format("a polygon needs at least 3 points, got {0}", n);

  // Scale the tolerances to the polygon so tiny and huge outlines are judged alike.
  const Rect box = BoundsOf(points);
  const float extent = std::max(box.width, box.height);
  if (std::fabs(SignedArea(points)) <= 1e-7f * extent * extent) {
    return Format("a polygon needs an area above zero; its {0} points enclose none", n);
  }

  const float tolerance = 1e-6f * extent;
  for (size_t i = 0; i < n; ++i) {
    if ((points[i] - points[(i + 1) % n]).SqrLength() <= tolerance * tolerance) {
      return Format("a polygon must not repeat a point; points {0} and {1} are the same", i, (i + 1) % n);
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const Vector2 a = points[i];
    const Vector2 b = points[(i + 1) % n];
    if (FoldsBack(a, b, points[(i + 2) % n], tolerance)) {
      return Format("a polygon must not cross itself; edges {0} and {1} fold back on each other", i, (i + 1) % n);
    }
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing edge shares point 0 with edge 0
      if (SegmentsMeet(a, b, points[j], points[(j + 1) % n], tolerance)) {
        return Format("a polygon must not cross itself; edges {0} and {1} meet", i, j);
      }
    }
  }
  return {};
}

bool PolygonContains(std::span<const Vector2> points, Vector2 point) {
  const size_t n = points.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = points[i];
    const Vector2 b = points[j];
    if (OnSegment(a, b, point, kPolygonEdgeTolerance)) return true;
    // Half-open in y so a ray through a vertex counts it once.
    if ((a.y > point.y) != (b.y > point.y)) {
      const float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (point.x < x) inside = !inside;
    }
  }
  return inside;
}

Rect BoundsOf(std::span<const Vector2> points) {
  if (points.empty()) return {};
  Vector2 min = points[0];
  Vector2 max = points[0];
  for (const Vector2 p : points) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return Rect::MinMax(min, max);
}

}  // namespace platform::physics
