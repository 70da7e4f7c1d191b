/*
 * Checks the 2D affine matrix by its effect on points, by composition and by inversion, with
 * mirrored and sheared inputs among the cases. Comparisons go through ExpectNear and
 * ExpectIdentity, which allow a small error per component because float rotations are rarely
 * exact. Two conventions are fixed here: TRS scales, then rotates, then translates, and a product
 * applies its right operand first.
 */
#include "platform/base/matrix.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::Matrix2D;
using platform::Vector2;

constexpr float kEps = 1e-4f;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
}

void ExpectIdentity(const Matrix2D& m) {
  EXPECT_NEAR(m.a, 1.0f, kEps);
  EXPECT_NEAR(m.b, 0.0f, kEps);
  EXPECT_NEAR(m.c, 0.0f, kEps);
  EXPECT_NEAR(m.d, 1.0f, kEps);
  EXPECT_NEAR(m.tx, 0.0f, kEps);
  EXPECT_NEAR(m.ty, 0.0f, kEps);
}

TEST(Matrix2D, TrsScalesThenRotatesThenTranslatesWithANegativeScale) {
  const Matrix2D m = Matrix2D::TRS({10, 20}, kQuarterTurn, {-2, 3});
  // (1, 1) scales to (-2, 3), a quarter turn counter-clockwise makes (-3, -2), then moves by (10, 20).
  ExpectNear(m.Apply({1, 1}), {7, 18});
  // Scale and rotation leave the origin where it is, so only the translation shows.
  ExpectNear(m.Apply({0, 0}), {10, 20});
  // ApplyVector leaves the translation out: (1, 0) scales to (-2, 0) and turns to (0, -2). With
  // the translation it would be (10, 18).
  ExpectNear(m.ApplyVector({1, 0}), {0, -2});
  // One negative axis mirrors: the determinant is the product of the scales and negative.
  EXPECT_NEAR(m.Determinant(), -6.0f, kEps);
}

TEST(Matrix2D, TrsOfAMirroredNodeMatchesComposingItsParts) {
  const Vector2 t{-4, 2.5f};
  const float r = 0.7f;
  const Vector2 s{-1.5f, -0.5f};
  const Matrix2D m = Matrix2D::TRS(t, r, s);
  for (Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{-3, 8}}) {
    const Vector2 byParts =
        Matrix2D::Translation(t).Apply(Matrix2D::Rotation(r).Apply(Matrix2D::Scaling(s).Apply(p)));
    ExpectNear(m.Apply(p), byParts);
  }
}

TEST(Matrix2D, InverseUndoesTransformsIncludingMirroredOnes) {
  // Each case needs a non-zero determinant to have an inverse; for the sheared one it is 1*4 - 2*3
  // = -2.
  const Matrix2D cases[] = {
      Matrix2D::Identity(),
      Matrix2D::Translation({5, -3}),
      Matrix2D::TRS({10, 20}, kQuarterTurn, {-2, 3}),
      Matrix2D::TRS({-1, 4}, 2.3f, {-0.5f, -4}),
      Matrix2D::TRS({0.25f, 0}, -1.1f, {1, -1}),
      Matrix2D{1, 2, 3, 4, 5, 6},  // sheared
  };
  for (const Matrix2D& m : cases) {
    const Matrix2D inv = m.Inverse();
    ExpectIdentity(m * inv);
    ExpectIdentity(inv * m);
    for (Vector2 p : {Vector2{0, 0}, Vector2{3, -7}, Vector2{-2.5f, 1}}) ExpectNear(inv.Apply(m.Apply(p)), p);
  }
}

TEST(Matrix2D, ProductAppliesTheRightHandSideFirst) {
  const Matrix2D move = Matrix2D::Translation({1, 0});
  const Matrix2D scale = Matrix2D::Scaling({2, 2});
  // Here (1, 1) doubles to (2, 2) and then moves to (3, 2). In the other order it moves to (2, 1)
  // first and doubles to (4, 2).
  ExpectNear((move * scale).Apply({1, 1}), {3, 2});
  ExpectNear((scale * move).Apply({1, 1}), {4, 2});
}

}  // namespace
