/*
 * Builds, combines, applies and inverts 2D affine transforms. Points are treated as column
 * vectors, so in a product the right-hand matrix acts first.
 */
#pragma once
// A 2D affine transform: | a c tx |
//                        | b d ty |
#include <cmath>

#include "platform/base/vector.h"

namespace platform {

struct Matrix2D {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Matrix2D Identity() { return {}; }
  static Matrix2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Matrix2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Matrix2D Rotation(float radians) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translation * Rotation * Scale, the order of a node's local transform.
  static Matrix2D TRS(Vector2 t, float radians, Vector2 s) {
    // With scale 2, a quarter turn and translation (5, 0), the point (1, 0) goes to (2, 0), then
    // (0, 2), then (5, 2).
    return Translation(t) * Rotation(radians) * Scaling(s);
  }

  Matrix2D operator*(const Matrix2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as suits directions and offsets.
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  Matrix2D Inverse() const {
    const float det = Determinant();
    // A transform that flattens the plane, such as a scale of 0 on one axis, has no inverse;
    // callers get the identity and no error.
    if (std::fabs(det) < 1e-12f) return Identity();
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
};

}  // namespace platform
