// The renderer's clip rectangle: what it lets through, an empty one, and the next frame's reset.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/renderer.h"
#include "render_test_support.h"

namespace platform::render {
namespace {

using render_test::Picture;
using render_test::Rgba;
using render_test::TempDir;

// Draws red over a black offscreen target under different clip rectangles and reads the result
// back from a saved screenshot. Clip and fill rectangles count y from the bottom, while
// Picture::At counts rows from the top.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

class ClipRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::CreateOffscreen(40, 30);
    ASSERT_NE(renderer, nullptr);
  }
  Picture Shoot() {
    const auto file = dir / "shot.png";
    EXPECT_TRUE(renderer->SaveScreenshot(file));
    return Picture(file);
  }

  TempDir dir;
  platform::TrackedPtr<Renderer> renderer;
};

TEST_F(ClipRectTest, DrawsOnlyInsideTheClipInScreenCoordinates) {
  renderer->BeginFrame(Color::Black());
  // The band is 5 high at the bottom of 30 rows, so it covers picture rows 25 to 29 and columns 10
  // to 19.
  renderer->SetClipRect(Rect(10, 0, 10, 5));  // bottom band, x 10..20
  renderer->FillRect(Rect(0, 0, 40, 30), Color(1, 0, 0));
  // The turned quad reaches 30 from the centre and the target's corners are 25 away, so it covers
  // everything and only the clip limits it.
  renderer->FillQuad(Matrix2D::Translation({20, 15}) * Matrix2D::TRS({}, 0.3f, {1, 1}), Rect(-30, -30, 60, 60),
                     Color(1, 0, 0));
  renderer->EndFrame();
  const Picture shot = Shoot();
  EXPECT_EQ(shot.At(10, 29), kRed);
  EXPECT_EQ(shot.At(19, 25), kRed);
  EXPECT_EQ(shot.At(9, 29), kBlack);
  EXPECT_EQ(shot.At(20, 29), kBlack);
  EXPECT_EQ(shot.At(15, 24), kBlack);  // just above the band
}

TEST_F(ClipRectTest, AnEmptyClipDrawsNothingAndClearingItDrawsEverywhere) {
  renderer->BeginFrame(Color::Black());
  // A rectangle of zero width is still a clip and blocks everything; nullopt means no clip.
  renderer->SetClipRect(Rect(5, 5, 0, 10));
  renderer->FillRect(Rect(0, 0, 40, 30), Color(1, 0, 0));
  EXPECT_EQ(Shoot().At(5, 20), kBlack);
  renderer->SetClipRect(std::nullopt);
  EXPECT_FALSE(renderer->ClipRect().has_value());
  renderer->FillRect(Rect(0, 0, 40, 30), Color(1, 0, 0));
  EXPECT_EQ(Shoot().At(39, 0), kRed);
}

TEST_F(ClipRectTest, BeginFrameClearsTheWholeTargetAndDropsTheClip) {
  renderer->BeginFrame(Color(1, 0, 0));
  renderer->SetClipRect(Rect(0, 0, 2, 2));
  renderer->EndFrame();
  renderer->BeginFrame(Color::Black());
  EXPECT_FALSE(renderer->ClipRect().has_value());
  renderer->EndFrame();
  // The pixel is outside the old 2 x 2 clip, so it would stay red if the clear obeyed it.
  EXPECT_EQ(Shoot().At(20, 10), kBlack);
}

}  // namespace
}  // namespace platform::render
