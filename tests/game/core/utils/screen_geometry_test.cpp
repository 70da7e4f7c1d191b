/*
 * Checks the screen and rectangle helpers with numbers that can be worked out by hand. The screen
 * tests set a size on the engine first, since the helpers read the current one, then compare
 * aspect factors and world sizes. The rectangle tests lay out nodes under a canvas and compare
 * world lengths, offsets and the resulting layout. Changing one edge must leave the other three
 * where they were.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/core/utils/engine/rect_transform_extensions.h"
#include "game/core/utils/engine/screen_utils.h"
#include "platform/gui/canvas_camera.h"
#include "platform/gui/gui_system.h"
#include "platform/scene/transform.h"

namespace game::utils_test {
namespace {

using platform::Vector2;
using platform::gui::RectTransform;

using ScreenGeometry = EngineFixture;

TEST_F(ScreenGeometry, TheAspectIsMeasuredAgainstTheNineBySixteenReference) {
  struct Case {
    int width;
    int height;
    Vector2 normal;
    bool preferHeight;
  };
  // One factor is 1 and the other shrinks by how far the screen departs from 9:16. At 1080 x 2400
  // the reference height for that width is 1920, so y is 1920 / 2400 = 0.8. At 1536 x 2048 the
  // aspect is 0.75, so x is 0.5625 / 0.75 = 0.75. An exact match prefers height.
  const Case cases[] = {
      {1080, 1920, {1.0f, 1.0f}, true},
      {540, 960, {1.0f, 1.0f}, true},
      {1080, 2400, {1.0f, 0.8f}, true},     // taller than 9:16
      {1536, 2048, {0.75f, 1.0f}, false},   // wider
      {1000, 1500, {0.84375f, 1.0f}, false},
      {1920, 1080, {0.31640625f, 1.0f}, false},
  };
  EXPECT_EQ(ScreenUtils::targetAspectRatio, (Vector2{9.0f, 16.0f}));
  for (const auto& c : cases) {
    stack.Engine().SetScreenSize(c.width, c.height);
    const Vector2 normal = ScreenUtils::GetAspectSizeNormal();
    EXPECT_FLOAT_EQ(normal.x, c.normal.x) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(normal.y, c.normal.y) << c.width << "x" << c.height;
    EXPECT_EQ(ScreenUtils::IsAspectPreferredHeight(), c.preferHeight) << c.width << "x" << c.height;
    // The overload that takes a size must agree with the one that reads the engine's screen.
    EXPECT_EQ(ScreenUtils::IsAspectPreferredHeight({static_cast<float>(c.width), static_cast<float>(c.height)}),
              c.preferHeight);
  }
}

TEST_F(ScreenGeometry, TheScreenInUnitsIsTwiceTheOrthographicSizeTallAndTheAspectWide) {
  // Orthographic size is half the height: 5 gives 10 units tall, and an aspect of 0.5 makes that 5
  // wide.
  EXPECT_EQ(ScreenUtils::ScreenSizeInUnits(5.0f, 0.5f), (Vector2{5.0f, 10.0f}));
  // 540 / 1080 gives the same aspect of 0.5, now taken from the screen instead of an argument.
  stack.Engine().SetScreenSize(540, 1080);
  const platform::gui::CanvasCamera camera{{0, 0, -10}, 5.0f};
  EXPECT_EQ(ScreenUtils::ScreenSizeInUnits(&camera), (Vector2{5.0f, 10.0f}));
  // The camera sits off centre to show that its position plays no part; 2 x 9.6 = 19.2 tall, and
  // half of that wide.
  stack.Gui().SetCamera({{3, 4, -10}, 9.6f});
  const Vector2 main = ScreenUtils::ScreenSizeInUnits();
  EXPECT_FLOAT_EQ(main.y, 19.2f) << "without a camera, the main one";
  EXPECT_FLOAT_EQ(main.x, 9.6f);
}

TEST_F(ScreenGeometry, ImageSizesAreTheWorldDistancesBetweenCorners) {
  auto& canvas = Canvas();
  RectTransform& picture = Rect("Picture", canvas, {108, 192});
  // No scaler on a 1080 x 1920 screen and a camera 10 units tall: 192 canvas units are 1 world unit.
  EXPECT_FLOAT_EQ(RectTransformExtensions::GetImageHeight(picture), 1.0f);
  // 108 / 192 = 0.5625 world units.
  EXPECT_FLOAT_EQ(RectTransformExtensions::GetImageWidth(picture), 0.5625f);
  // The lengths include the node's scale, each axis by its own factor: 1 x 3 = 3 high and 0.5625 x
  // 2 = 1.125 wide.
  picture.transform().SetLocalScale({2.0f, 3.0f, 1.0f});
  EXPECT_FLOAT_EQ(RectTransformExtensions::GetImageHeight(picture), 3.0f);
  EXPECT_FLOAT_EQ(RectTransformExtensions::GetImageWidth(picture), 1.125f);
}

TEST_F(ScreenGeometry, EdgeSettersMoveOneEdgeAndKeepTheOpposite) {
  struct Case {
    const char* edge;
    float value;
    Vector2 offsetMin;
    Vector2 offsetMax;
  };
  // A child stretched over a 400 x 200 parent, starting 10 units in on every side.
  const Case cases[] = {
      {"left", 40, {40, 10}, {-10, -10}},
      {"bottom", 25, {10, 25}, {-10, -10}},
      {"right", 30, {10, 10}, {-30, -10}},
      {"top", 5, {10, 10}, {-10, -5}},
      {"left", -20, {-20, 10}, {-10, -10}},
  };
  auto& canvas = Canvas();
  RectTransform& parent = Rect("Panel", canvas, {400, 200});
  // Offsets describe edges, so the same numbers must come out whether the pivot is at the centre
  // or in the top left corner.
  for (const Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0.0f, 1.0f}}) {
    for (const auto& c : cases) {
      // A new child for each case, so that one edge change does not carry over into the next.
      RectTransform& child = Rect("Hole", parent.gameObject(), {});
      // With the anchors on the parent's opposite corners, offsetMin counts from its bottom left
      // and offsetMax from its top right.
      child.SetAnchors({0, 0}, {1, 1});
      child.SetPivot(pivot);
      RectTransformExtensions::SetOffsetMin(child, {10, 10});
      RectTransformExtensions::SetOffsetMax(child, {-10, -10});
      const std::string edge = c.edge;
      if (edge == "left") RectTransformExtensions::SetLeft(child, c.value);
      if (edge == "bottom") RectTransformExtensions::SetBottom(child, c.value);
      if (edge == "right") RectTransformExtensions::SetRight(child, c.value);
      if (edge == "top") RectTransformExtensions::SetTop(child, c.value);
      const Vector2 min = RectTransformExtensions::GetOffsetMin(child);
      const Vector2 max = RectTransformExtensions::GetOffsetMax(child);
      EXPECT_FLOAT_EQ(min.x, c.offsetMin.x) << edge << " " << c.value;
      EXPECT_FLOAT_EQ(min.y, c.offsetMin.y) << edge << " " << c.value;
      EXPECT_FLOAT_EQ(max.x, c.offsetMax.x) << edge << " " << c.value;
      EXPECT_FLOAT_EQ(max.y, c.offsetMax.y) << edge << " " << c.value;
      // The laid-out rectangle agrees: the parent's size less the offsets.
      EXPECT_FLOAT_EQ(child.Size().x, 400 - c.offsetMin.x + c.offsetMax.x) << edge;
      EXPECT_FLOAT_EQ(child.Size().y, 200 - c.offsetMin.y + c.offsetMax.y) << edge;
      // Position of the pivot plus the corner relative to the pivot gives the corner in the
      // parent's space, where the 400 x 200 panel starts at (-200, -100). Left 40 puts it at x
      // -160, with a width of 400 - 40 - 10 = 350.
      const Vector2 leftBottom = child.LayoutPosition() + child.Rect().Min();
      EXPECT_FLOAT_EQ(leftBottom.x, -200 + c.offsetMin.x) << edge;
      EXPECT_FLOAT_EQ(leftBottom.y, -100 + c.offsetMin.y) << edge;
    }
  }
}

}  // namespace
}  // namespace game::utils_test
