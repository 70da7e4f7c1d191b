// Image geometry: nine-slice corners and stretches, fills of each method, and the sliced bar cut
// by its fill amount.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "platform/gui/image_mesh.h"

namespace {

using namespace platform;
using namespace platform::gui;

// The set has already ordered the values and dropped duplicates. It compares floats exactly, so an
// edge shared by two quads counts once only if both hold the very same value.
std::vector<float> Sorted(std::set<float> values) { return {values.begin(), values.end()}; }

// Gives the distinct vertical edges of the quads. Three columns yield four values, and a gap or
// overlap between neighbours would show up as an extra one.
std::vector<float> Xs(const std::vector<ImageQuad>& quads) {
  std::set<float> xs;
  for (const auto& q : quads) xs.insert({q.local.XMin(), q.local.XMax()});
  return Sorted(xs);
}
std::vector<float> Ys(const std::vector<ImageQuad>& quads) {
  std::set<float> ys;
  for (const auto& q : quads) ys.insert({q.local.YMin(), q.local.YMax()});
  return Sorted(ys);
}
std::vector<float> Us(const std::vector<ImageQuad>& quads) {
  std::set<float> us;
  for (const auto& q : quads) us.insert({q.uv.XMin(), q.uv.XMax()});
  return Sorted(us);
}

// Adds up the areas without looking for overlaps. Only together with the edge lists does a total
// equal to the rect show that the quads tile it.
float QuadArea(const std::vector<ImageQuad>& quads) {
  float area = 0;
  for (const auto& q : quads) area += q.local.width * q.local.height;
  return area;
}

// Covers x from -200 to 200 and y from -50 to 50, so its centre is the origin.
const Rect kRect{-200, -50, 400, 100};

// The border order is left, bottom, right, top. That puts the cuts at -200 + 40 = -160, 200 - 30 =
// 170, -50 + 20 = -30 and 50 - 10 = 40. The uv cuts divide the same borders by the sprite size, so
// the corners are not stretched.
TEST(NineSliceTest, CornersKeepTheirSizeAndTheMiddleStretches) {
  const auto quads = SlicedQuads(kRect, {128, 64}, {40, 20, 30, 10});
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_THAT(Xs(quads), ::testing::ElementsAre(-200, -160, 170, 200));
  EXPECT_THAT(Ys(quads), ::testing::ElementsAre(-50, -30, 40, 50));
  EXPECT_THAT(Us(quads), ::testing::ElementsAre(0.0f, 40.0f / 128, 1.0f - 30.0f / 128, 1.0f));
  EXPECT_FLOAT_EQ(QuadArea(quads), kRect.width * kRect.height);
  // The bottom-left quad shows the sprite's bottom-left corner (uv y up).
  const auto corner = std::find_if(quads.begin(), quads.end(), [](const ImageQuad& q) { return q.local.x == -200 && q.local.y == -50; });
  ASSERT_NE(corner, quads.end());
  EXPECT_EQ(corner->uv, Rect::MinMax({0, 0}, {40.0f / 128, 20.0f / 64}));
}

// At 0.5 units per pixel the borders of 40 and 30 take up 20 and 15 units, which gives the cuts
// -180 and 185. The uvs stay as before because the same sprite pixels are shown, only smaller.
TEST(NineSliceTest, UnitsPerSpritePixelScalesTheBorders) {
  const auto quads = SlicedQuads(kRect, {128, 64}, {40, 20, 30, 10}, 0.5f);
  EXPECT_THAT(Xs(quads), ::testing::ElementsAre(-200, -180, 185, 200));
  EXPECT_THAT(Us(quads), ::testing::ElementsAre(0.0f, 40.0f / 128, 1.0f - 30.0f / 128, 1.0f));
}

TEST(NineSliceTest, BordersShrinkTogetherInARectSmallerThanThey) {
  const auto quads = SlicedQuads({0, 0, 50, 100}, {128, 128}, {40, 40, 60, 40});
  // 40 + 60 = 100 > 50: both halve, the middle column disappears.
  EXPECT_THAT(Xs(quads), ::testing::ElementsAre(0, 20, 50));
  // Each axis shrinks on its own. Vertically 40 + 40 = 80 fits into 100, so all three rows remain,
  // and with two columns that makes 6 quads.
  EXPECT_EQ(quads.size(), 6u);
  EXPECT_FLOAT_EQ(QuadArea(quads), 50 * 100);
}

// Without a sprite size the borders cannot be turned into uv fractions, so the whole rect becomes
// one quad even though borders were given.
TEST(NineSliceTest, NoBorderOrNoSpriteIsOneQuad) {
  EXPECT_EQ(SlicedQuads(kRect, {128, 128}, {}).size(), 1u);
  EXPECT_EQ(SlicedQuads(kRect, {}, {10, 10, 10, 10}).size(), 1u);
}

// A quarter of 400 units ends at x = -100. The left corner stays whole, the middle column is cut,
// and the right column is dropped.
TEST(SlicedFillTest, HorizontalAmountCutsTheQuadsAndTheirUvs) {
  auto quads = SlicedQuads(kRect, {100, 100}, {40, 40, 40, 40});
  ClipQuads(quads, kRect, FillMethod::Horizontal, 0, 0.25f);  // up to x = -100
  EXPECT_THAT(Xs(quads), ::testing::ElementsAre(-200, -160, -100));
  // The cut middle column shows the stretched middle of the sprite up to its fraction.
  const float middleFraction = (-100.0f - -160.0f) / (160.0f - -160.0f);
  // The middle column spans 320 units and keeps 60 of them, a fraction of 0.1875. Its uv therefore
  // ends at 0.4 + 0.2 * 0.1875 = 0.4375; cutting the uvs at the overall amount of 0.25 would be
  // wrong.
  EXPECT_THAT(Us(quads), ::testing::ElementsAre(0.0f, 0.4f, ::testing::FloatNear(0.4f + 0.2f * middleFraction, 1e-6f)));
  EXPECT_FLOAT_EQ(QuadArea(quads), 100 * 100);

  // Origin 1 fills from the right. A tenth of 400 is 40 units, so the cut falls exactly on the
  // border edge at x = 160.
  auto fromRight = SlicedQuads(kRect, {100, 100}, {40, 40, 40, 40});
  ClipQuads(fromRight, kRect, FillMethod::Horizontal, 1, 0.1f);  // the right 40 units: the corner only
  EXPECT_THAT(Xs(fromRight), ::testing::ElementsAre(160, 200));
  EXPECT_THAT(Us(fromRight), ::testing::ElementsAre(0.6f, 1.0f));
}

// Quads cut down to nothing are removed from the list and not kept with zero width.
TEST(SlicedFillTest, ZeroAmountLeavesNothing) {
  auto quads = SlicedQuads(kRect, {100, 100}, {40, 40, 40, 40});
  ClipQuads(quads, kRect, FillMethod::Horizontal, 0, 0.0f);
  EXPECT_TRUE(quads.empty());
}

struct FillCase {
  FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  Vector2 inside;   // a point the fill covers
  Vector2 outside;  // a point it leaves empty
};

// Tells whether any triangle of the mesh contains the point, with the edges counted as inside. The
// loop condition adds to i and does not subtract from the size, so an empty index list cannot wrap
// around.
bool Covers(const ImageMesh& mesh, Vector2 p) {
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                  c = mesh.vertices[mesh.indices[i + 2]].position;
    // The cross product is positive when q lies to the left of the line from p0 to p1, negative to
    // the right and zero on it.
    const auto side = [](Vector2 p0, Vector2 p1, Vector2 q) { return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x); };
    const float s0 = side(a, b, p), s1 = side(b, c, p), s2 = side(c, a, p);
    // Three equal signs mean the point is inside. Both signs are accepted, so the winding of the
    // triangles does not matter to the test.
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
  }
  return false;
}

TEST(FilledImageTest, EachMethodCoversItsShareFromItsOrigin) {
  const Rect square{-100, -100, 200, 200};
  // Origins 0 and 1 are left and right for Horizontal, bottom and top for Vertical. Radial360
  // counts 0 bottom, 1 right, 2 top, 3 left. Clockwise from the left with 0.75 therefore passes
  // the top, the right and the bottom right, and leaves the bottom-left quarter empty.
  const std::vector<FillCase> cases = {
      {FillMethod::Horizontal, 0, 0.3f, true, {-90, 0}, {90, 0}},
      {FillMethod::Horizontal, 1, 0.3f, true, {90, 0}, {-90, 0}},
      {FillMethod::Vertical, 0, 0.5f, true, {0, -50}, {0, 50}},
      {FillMethod::Vertical, 1, 0.5f, true, {0, 50}, {0, -50}},
      // From the top, clockwise: the top-right quarter first.
      {FillMethod::Radial360, 2, 0.25f, true, {50, 50}, {-50, 50}},
      {FillMethod::Radial360, 2, 0.25f, false, {-50, 50}, {50, 50}},
      {FillMethod::Radial360, 0, 0.25f, true, {-50, -50}, {50, -50}},
      {FillMethod::Radial360, 1, 0.5f, true, {0, -50}, {0, 50}},
      {FillMethod::Radial360, 3, 0.75f, true, {50, 50}, {-50, -50}},
  };
  for (const FillCase& c : cases) {
    const ImageMesh mesh = FilledMesh(square, c.method, c.origin, c.amount, c.clockwise);
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount "
                                    << c.amount << " clockwise " << c.clockwise);
    // The area catches a wrong share and the two points a wrong side. For 0.3 of the square, 40000
    // * 0.3 = 12000 is expected.
    EXPECT_NEAR(mesh.Area(), square.width * square.height * c.amount, 1.0f);
    EXPECT_TRUE(Covers(mesh, c.inside));
    EXPECT_FALSE(Covers(mesh, c.outside));
  }
}

// The angle is measured in the unit square of the uvs and then stretched with the rect. An eighth
// of a turn thus ends on the corner of the 300 by 100 rect, covering a triangle of 150 * 50 / 2 =
// 3750, exactly an eighth of 30000.
TEST(FilledImageTest, RadialSweepsItsAngleInTheNormalisedSquare) {
  const Rect wide{0, 0, 300, 100};
  // At eighths of a turn the sweep ends on a corner or an edge middle, so the share is exact.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 1.0f}) {
    const ImageMesh mesh = FilledMesh(wide, FillMethod::Radial360, 2, amount, true);
    EXPECT_NEAR(mesh.Area(), 300 * 100 * amount, 1.0f) << amount;
  }
  for (float amount : {0.05f, 0.3f, 0.8f}) {
    const ImageMesh mesh = FilledMesh(wide, FillMethod::Radial360, 2, amount, true);
    for (const MeshVertex& v : mesh.vertices) {
      // UVs follow positions linearly over the whole sprite.
      EXPECT_NEAR(v.uv.x, v.position.x / 300, 1e-5f);
      EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-5f);
    }
    // The last edge point lies at the swept angle, clockwise from straight up, in uv space.
    const Vector2 end = mesh.vertices.back().uv - Vector2(0.5f, 0.5f);
    // Straight up is 90 degrees and clockwise counts down, so an amount of 0.05 ends at 72 degrees
    // and 0.3 at -18.
    const float expected = std::numbers::pi_v<float> / 2 - amount * 2 * std::numbers::pi_v<float>;
    // The remainder folds away whole turns. For 0.8 the expected angle is -198 degrees while atan2
    // reports 162, and the difference of 360 must count as zero.
    EXPECT_NEAR(std::remainder(std::atan2(end.y, end.x) - expected, 2 * std::numbers::pi_v<float>), 0, 1e-4f) << amount;
  }
  EXPECT_TRUE(FilledMesh(wide, FillMethod::Radial360, 0, 0.0f, true).indices.empty());
}

// The tighter side sets the scale and the spare room is halved. A square sprite in 400 by 100
// becomes 100 by 100 at x = (400 - 100) / 2 = 150. A sprite without a size has no ratio, so the
// rect comes back unchanged.
TEST(PreserveAspectTest, FitsTheSpriteInsideCentred) {
  EXPECT_EQ(PreserveAspectRect({0, 0, 400, 100}, {50, 50}), Rect(150, 0, 100, 100));
  EXPECT_EQ(PreserveAspectRect({0, 0, 100, 400}, {200, 100}), Rect(0, 175, 100, 50));
  EXPECT_EQ(PreserveAspectRect({0, 0, 100, 400}, {}), Rect(0, 0, 100, 400));
}

}  // namespace
