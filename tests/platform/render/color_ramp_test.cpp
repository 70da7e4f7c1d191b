// Colour ramps: the colour at a time, and the renderer's fill of one, row by row on axis-aligned
// rectangles (mirrored ones included) and as triangles when turned.
#include "platform/render/color_ramp.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "render_test_support.h"

namespace platform::render {
namespace {

using render_test::Picture;
using render_test::Rgba;

// Checks RampColorAt() by itself first, then FillRamp() through pixels of an offscreen target. The
// fixture opens a black frame in SetUp, so each fill test draws straight into it and calls Shoot()
// to read it back. Most fills use the same red to blue ramp, where the red and blue levels reveal
// the ramp time at a pixel.
const Color kRed(1, 0, 0);
const Color kBlue(0, 0, 1);

TEST(RampColorAt, IsLinearBetweenStopsStepsAtSharedTimesAndClampsAtTheEnds) {
  // Two stops share time 0.6, so the colour jumps there from blue to green. Just before it, t =
  // 0.59 is (0.59 - 0.2) / 0.4 = 0.975 of the way from red to blue.
  const std::vector<RampStop> stops{{0.2f, kRed}, {0.6f, kBlue}, {0.6f, Color(0, 1, 0)}, {1.0f, Color(0, 1, 0)}};
  struct Case {
    float t;
    Color expected;
  } cases[] = {
      {0.0f, kRed}, {0.2f, kRed}, {0.4f, Color(0.5f, 0, 0.5f)}, {0.59f, Color(0.025f, 0, 0.975f)},
      {0.61f, Color(0, 1, 0)}, {1.5f, Color(0, 1, 0)},
  };
  for (const Case& c : cases) {
    const Color got = RampColorAt(stops, c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << c.t;
    EXPECT_NEAR(got.g, c.expected.g, 1e-4f) << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-4f) << c.t;
  }
  // With no stops the result is white.
  EXPECT_EQ(RampColorAt({}, 0.5f), Color::White());
}

class RampFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::CreateOffscreen(40, 30);
    ASSERT_NE(renderer, nullptr);
    renderer->BeginFrame(Color::Black());
  }
  Picture Shoot() {
    EXPECT_TRUE(renderer->SaveScreenshot(dir / "shot.png"));
    return Picture(dir / "shot.png");
  }

  const std::vector<RampStop> redToBlue{{0.0f, kRed}, {1.0f, kBlue}};
  render_test::TempDir dir;
  platform::TrackedPtr<Renderer> renderer;
};

TEST_F(RampFillTest, VerticalRunsFromTheTopAtPixelCentres) {
  renderer->FillRamp(Matrix2D::Identity(), Rect(0, 0, 40, 30), redToBlue, RampAxis::Vertical);
  const Picture shot = Shoot();
  // Row r (top-left origin) is sampled at t = (r + 0.5) / 30.
  for (int row : {0, 14, 29}) {
    const float t = (row + 0.5f) / 30.0f;
    const Rgba p = shot.At(20, row);
    // For row 0, t is 0.0167, so red is about 250.8 and blue about 4.3; sampling at the row's edge
    // would give a pure 255 and 0.
    EXPECT_NEAR(p.r, 255 * (1 - t), 1.0) << row;
    EXPECT_NEAR(p.b, 255 * t, 1.0) << row;
    EXPECT_EQ(p, shot.At(0, row)) << "one colour across row " << row;
  }
}

TEST_F(RampFillTest, HorizontalMirroredStartsOnTheRightAndStaysInsideItsRectangle) {
  // Local x -10..10 mirrored about screen x 20: t = 0 lands at screen x 30.
  renderer->FillRamp(Matrix2D::Translation({20, 15}) * Matrix2D::Scaling({-1, 1}), Rect(-10, -5, 20, 10), redToBlue,
                     RampAxis::Horizontal);
  const Picture shot = Shoot();
  // Pixel 29 has its centre at 29.5, which is local x -9.5 and t = 0.025, so red is about 249.
  // Pixel 10 is the mirror case at t = 0.975.
  EXPECT_GT(shot.At(29, 15).r, 240);
  EXPECT_GT(shot.At(10, 15).b, 240);
  EXPECT_EQ(shot.At(9, 15), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(shot.At(30, 15), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(shot.At(20, 9), (Rgba{0, 0, 0, 255}));  // above the rectangle
}

TEST_F(RampFillTest, TranslucentStopsBlendOverWhatIsThere) {
  renderer->FillRect(Rect(0, 0, 40, 30), Color(0, 1, 0));
  // Both stops are equal, so t does not matter and each pixel is an even mix of red and green,
  // about 127.5 each.
  const std::vector<RampStop> halfRed{{0.0f, kRed.WithAlpha(0.5f)}, {1.0f, kRed.WithAlpha(0.5f)}};
  renderer->FillRamp(Matrix2D::Identity(), Rect(0, 0, 40, 30), halfRed, RampAxis::Vertical);
  const Rgba p = Shoot().At(20, 15);
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_NEAR(p.g, 127, 2);
}

TEST_F(RampFillTest, ATurnedRectangleIsFilledAsTriangles) {
  const Matrix2D turned = Matrix2D::Translation({20, 15}) * Matrix2D::Rotation(0.785398f);
  renderer->FillRamp(turned, Rect(-5, -5, 10, 10), redToBlue, RampAxis::Vertical);
  const Picture shot = Shoot();
  const Rgba centre = shot.At(20, 14);
  EXPECT_GT(centre.r, 90);
  EXPECT_GT(centre.b, 90);
  // The pixel centre is 4.5 from the middle on both axes, inside the unturned square's 5. After
  // the 45 degree turn the limit on their sum is 7.07, and 9 exceeds it.
  EXPECT_EQ(shot.At(24, 10), (Rgba{0, 0, 0, 255}));  // the unturned square's corner is outside
}

}  // namespace
}  // namespace platform::render
