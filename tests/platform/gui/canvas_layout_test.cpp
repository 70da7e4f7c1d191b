// Canvas maths: the scaler's match rule, anchors and pivots, and the camera-space rule that puts UI
// rectangles into world units.
#include <gtest/gtest.h>

#include <cmath>

#include "gui_fixture.h"

namespace gui_test {
namespace {

// Follows a rectangle from anchors and sizes, through canvas units, to world units. The scale
// factor q divides the screen into canvas units, and the camera's half height then sets how many
// world units one of them spans. Layout and corners are read on demand, often without a frame,
// while RunFrame writes the same result into the transforms. Canvases in world space and
// rectangles with no canvas above them keep the transforms they were given.
TEST(CanvasScaler, MatchRuleAtTheGamesScreenSizes) {
  struct Case {
    Vector2 screen;
    float match;
    float expected;
  };
  // The factor is (width / 1080)^(1 - match) * (height / 1920)^match. For 1536 x 2048 the ratios
  // are 1.422222 and 1.066667; match 0 takes the first, match 1 the second, and 0.5 the root of
  // their product, 1.231681.
  const Case cases[] = {
      {{1536, 2048}, 0.0f, 1.422222f}, {{1536, 2048}, 0.5f, 1.231681f}, {{1536, 2048}, 1.0f, 1.066667f},
      {{1080, 1920}, 0.0f, 1.0f},      {{1080, 1920}, 0.5f, 1.0f},      {{1080, 1920}, 1.0f, 1.0f},
      {{1080, 2400}, 0.0f, 1.0f},      {{1080, 2400}, 0.5f, 1.118034f}, {{1080, 2400}, 1.0f, 1.25f},
      {{1000, 1500}, 0.0f, 0.925926f}, {{1000, 1500}, 0.5f, 0.850517f}, {{1000, 1500}, 1.0f, 0.78125f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, CanvasScaler::kDefaultReference, c.match), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST(CanvasScaler, MatchIsClampedAndTheReferenceMustBePositive) {
  // Clamped to 1, this gives the height ratio 2400 / 1920 = 1.25. Used as it stands, 3 would give
  // 1.25 cubed, about 1.95.
  EXPECT_NEAR(CanvasScaler::ScaleFactorFor({1080, 2400}, {1080, 1920}, 3.0f), 1.25f, 1e-6f);
  // Clamped to 0, this gives the width ratio, 1. Unclamped it would be 1 / 1.25 = 0.8.
  EXPECT_NEAR(CanvasScaler::ScaleFactorFor({1080, 2400}, {1080, 1920}, -1.0f), 1.0f, 1e-6f);
}

class CanvasLayoutTest : public GuiFixture {
 protected:
  // Without a CanvasScaler one canvas unit is one pixel, so this screen size is also the canvas
  // size.
  CanvasLayoutTest() : GuiFixture(1000, 2000) {}
};

TEST_F(CanvasLayoutTest, AnchorsAndPivotPlaceTheRectInTheCanvas) {
  struct Case {
    const char* name;
    // size is added to the span between the anchors: with anchors 0 to 1, a size of -20 gives 1000
    // - 20 = 980. With both anchors at one point the span is 0 and size is the full size.
    Vector2 anchorMin, anchorMax, pivot, position, size;
    // Where the pivot lands, measured from the parent's pivot. In the last case the anchors span x
    // -500..500 and y 0..1000; pivot (0, 1) picks (-500, 1000), and adding (5, -5) gives (-495,
    // 995).
    Vector2 expectedPosition;
    // Relative to the node's own pivot, so the last case, with its pivot at the top left, runs
    // from y = -1000 up to 0.
    Rect expectedRect;
  };
  // The canvas is 1000 x 2000 units, centred: (-500, -1000) .. (500, 1000).
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {0, 0}, {-50, -50, 100, 100}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-490, -980}, {0, 0, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {490, 990}, {-100, -100, 100, 100}},
      {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {0, 0}, {-490, -980, 980, 1960}},
      {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 150}, {0, -1000}, {-500, 0, 1000, 150}},
      {"upper half, pivot top-left", {0, .5f}, {1, 1}, {0, 1}, {5, -5}, {-10, 0}, {-495, 995}, {0, -1000, 990, 1000}},
  };
  GameObject& canvas = MakeCanvas("Canvas");
  for (const Case& c : cases) {
    auto& rt = GameObject::Create(c.name, &canvas.transform()).AddComponent<RectTransform>();
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.position);
    rt.SetSizeDelta(c.size);
    EXPECT_EQ(rt.LayoutPosition(), c.expectedPosition) << c.name;
    EXPECT_EQ(rt.Rect(), c.expectedRect) << c.name;
    // The node's own Transform follows a change at once.
    EXPECT_EQ(rt.transform().LocalPosition().XY(), c.expectedPosition) << c.name;
  }
}

TEST_F(CanvasLayoutTest, ChildIsLaidOutInItsParentsRect) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& panel = MakeNode("Panel", canvas, {100, 50}, {400, 300});
  auto& corner = Rt(MakeNode("Corner", panel, {-10, 10}, {50, 50}));
  corner.SetAnchors({1, 0}, {1, 0});
  corner.SetPivot({1, 0});
  // The panel's bottom-right corner is (200, -150) from its centre; adding (-10, 10) gives (190,
  // -140).
  EXPECT_EQ(corner.LayoutPosition(), Vector2(190, -140));
  // Growing the parent moves the anchored child at the next layout.
  panel.GetComponent<RectTransform>()->SetSizeDelta({600, 300});
  // Half of the new width is 300, less 10. The value is right before a frame has run.
  EXPECT_EQ(corner.LayoutPosition(), Vector2(290, -140));
  engine.RunFrame();
  // (290, -140) within the panel plus the panel's own (100, 50) is (390, -90) canvas units, which
  // the canvas scale turns into world units.
  EXPECT_EQ(corner.transform().Position().XY(), Vector2(390, -90) * canvas.transform().LocalScale().x);
}

TEST_F(CanvasLayoutTest, StretchedRectCoversTheCameraViewAtEveryScreenAndMatch) {
  struct Case {
    int width, height;
    float match;
  };
  const Case cases[] = {{1536, 2048, 0}, {1536, 2048, 1}, {1080, 2400, 0.5f}, {1000, 1500, 0.5f}, {540, 960, 0}};
  GameObject& canvas = MakeCanvas("Canvas");
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  auto& full = Rt(MakeNode("Full", canvas));
  full.Stretch();
  // Half height 6 around y = -3 makes the view run from -9 to 3 whatever the screen; its width
  // follows the aspect ratio.
  gui.SetCamera({{2, -3, -10}, 6});
  for (const Case& c : cases) {
    engine.SetScreenSize(c.width, c.height);
    scaler.SetMatchWidthOrHeight(c.match);
    // The screen divided by q is the canvas size: 1536 x 2048 at match 0 has q = 1.422222 and a
    // canvas of 1080 x 1440 units.
    const float q = CanvasScaler::ScaleFactorFor({float(c.width), float(c.height)}, {1080, 1920}, c.match);
    EXPECT_NEAR(full.Size().x, c.width / q, 1e-2f);
    EXPECT_NEAR(full.Size().y, c.height / q, 1e-2f);
    // For 1536 x 2048 this is 12 * 0.75 = 9, so x runs from -2.5 to 6.5. q does not appear: it
    // changes the number of units, not the area covered.
    const float viewWidth = 12.0f * c.width / c.height;
    // Corner 0 is the bottom left and corner 2 the top right.
    const auto corners = full.WorldCorners();
    EXPECT_NEAR(corners[0].x, 2 - viewWidth / 2, 1e-4f) << c.width << "x" << c.height;
    EXPECT_NEAR(corners[0].y, -9, 1e-4f);
    EXPECT_NEAR(corners[2].x, 2 + viewWidth / 2, 1e-4f);
    EXPECT_NEAR(corners[2].y, 3, 1e-4f);
    // The canvas lies 5 world units in front of the camera at z = -10.
    EXPECT_FLOAT_EQ(corners[0].z, -5);
  }
}

class CameraSpaceTest : public GuiFixture {};  // 1080 x 1920: q = 1 for any match

TEST_F(CameraSpaceTest, WorldCornersFollowTheCameraWithoutWaitingForAFrame) {
  GameObject& canvas = MakeCanvas("Canvas");
  canvas.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(0.5f);
  auto& rt = Rt(MakeNode("Badge", canvas, {100, 200}, {100, 100}));
  gui.SetCamera({{0, 0, -10}, 9.6f});  // k = 19.2 / 1920 = 0.01 world units per canvas unit
  auto corners = rt.WorldCorners();
  // The badge spans 50..150 by 150..250 canvas units; times 0.01 that is 0.5..1.5 by 1.5..2.5.
  EXPECT_NEAR(corners[0].x, 0.5f, 1e-5f);
  EXPECT_NEAR(corners[0].y, 1.5f, 1e-5f);
  EXPECT_NEAR(corners[2].x, 1.5f, 1e-5f);
  EXPECT_NEAR(corners[2].y, 2.5f, 1e-5f);
  EXPECT_FLOAT_EQ(corners[1].z, -5.0f);

  // Zoom in by half and move: the rectangle halves in world units and follows the camera.
  gui.SetCamera({{3, 4, -8}, 4.8f});
  corners = rt.WorldCorners();
  EXPECT_NEAR(corners[2].y - corners[0].y, 0.5f, 1e-5f);
  // One canvas unit is now 9.6 / 1920 = 0.005, so the left edge is 3 + 50 * 0.005 = 3.25.
  EXPECT_NEAR(corners[0].x, 3.25f, 1e-5f);
  EXPECT_NEAR(corners[0].y, 4.75f, 1e-5f);
  EXPECT_FLOAT_EQ(corners[0].z, -3.0f);
}

TEST_F(CameraSpaceTest, RenderPhaseWritesTheTransformsEvenHeadless) {
  GameObject& canvas = MakeCanvas("Canvas");
  auto& rt = Rt(MakeNode("Badge", canvas, {100, 200}));
  gui.SetCamera({{1, 2, -10}, 9.6f});
  // No renderer is set here, yet this phase still has to place the canvas and its children.
  engine.RunFrame();
  EXPECT_EQ(canvas.transform().Position(), Vector3(1, 2, -5));
  EXPECT_NEAR(canvas.transform().LocalScale().x, 0.01f, 1e-7f);
  const Vector3 badge = rt.transform().Position();
  // Camera x plus 100 units of 0.01, which is 1 + 1. For y it is 2 + 2.
  EXPECT_NEAR(badge.x, 2.0f, 1e-5f);
  EXPECT_NEAR(badge.y, 4.0f, 1e-5f);
  // What the scene's own matrices say agrees with the on-demand UI maths.
  EXPECT_NEAR(rt.transform().WorldMatrix().tx, rt.WorldMatrix().tx, 1e-5f);
  EXPECT_NEAR(rt.transform().WorldMatrix().a, rt.WorldMatrix().a, 1e-7f);
}

TEST_F(CameraSpaceTest, TransformRotationAndScaleApplyAboutThePivot) {
  GameObject& canvas = MakeCanvas("Canvas");
  gui.SetCamera({{0, 0, -10}, 9.6f});
  auto& rt = Rt(MakeNode("Bar", canvas, {0, 0}, {200, 100}));
  rt.transform().SetLocalRotationZ(90);
  auto corners = rt.WorldCorners();
  // Local bottom-left (-100, -50) turns a quarter counter-clockwise to (50, -100).
  EXPECT_NEAR(corners[0].x, 0.5f, 1e-5f);
  EXPECT_NEAR(corners[0].y, -1.0f, 1e-5f);
  // The rotation is undone first so that the next check sees the scale alone.
  rt.transform().SetLocalRotationZ(0);
  rt.transform().SetLocalScale({-2, 1, 1});  // mirrored and doubled
  corners = rt.WorldCorners();
  // Corners keep their local identity: the bottom left at x = -100 times -2 is 200 units, so it
  // now lies on the right.
  EXPECT_NEAR(corners[0].x, 2.0f, 1e-5f);
}

TEST_F(CameraSpaceTest, RectUnderALevelObjectIsNotDriven) {
  GameObject& holder = GameObject::Create("LevelItem");
  // The position (500, 500) given here has no effect: with no canvas above, the local position set
  // below has to survive the frame.
  auto& rt = Rt(MakeNode("WorldLabel", holder, {500, 500}, {80, 40}));
  rt.SetPivot({0, 0});
  rt.transform().SetLocalPosition({3, 4, 0});
  engine.RunFrame();
  EXPECT_FALSE(rt.IsDrivenByParent());
  EXPECT_EQ(rt.transform().LocalPosition(), Vector3(3, 4, 0));
  // The size still comes from the rectangle's own settings, and pivot (0, 0) puts its origin at
  // the node.
  EXPECT_EQ(rt.Rect(), Rect(0, 0, 80, 40));
  EXPECT_EQ(rt.RootCanvas(), nullptr);
}

TEST_F(CameraSpaceTest, NodeMovedUnderACanvasIsLaidOutAtOnce) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& holder = GameObject::Create("Pool");
  auto& rt = Rt(MakeNode("Item", holder, {0, 0}, {100, 100}));
  rt.SetAnchors({0, 0}, {0, 0});
  rt.transform().SetLocalPosition({7, 7, 1});
  rt.transform().SetParent(&canvas.transform());
  // No frame has run; SetParent itself triggers the layout. x and y become the bottom-left corner
  // of the 1080 x 1920 canvas, while z keeps its 1.
  EXPECT_EQ(rt.transform().LocalPosition(), Vector3(-540, -960, 1));
}

TEST_F(CameraSpaceTest, WorldSpaceCanvasIsAnOrdinaryNode) {
  GameObject& canvas = MakeCanvas("Gradient", -1);
  // Takes the canvas out of the camera's control, so the position and scale set below must still
  // be there after a frame.
  canvas.GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace);
  // Gives the canvas a size of its own, which Fill stretches over in place of the screen.
  auto& root = canvas.AddComponent<RectTransform>();
  root.SetSizeDelta({20, 10});
  canvas.transform().SetLocalPosition({5, 6, 0});
  canvas.transform().SetLocalScale({0.5f, 0.5f, 1});
  auto& fill = Rt(MakeNode("Fill", canvas));
  fill.Stretch();
  engine.RunFrame();
  EXPECT_EQ(canvas.transform().LocalPosition(), Vector3(5, 6, 0));
  const auto corners = fill.WorldCorners();
  EXPECT_NEAR(corners[0].x, 0.0f, 1e-5f);  // 5 - 10 * 0.5
  EXPECT_NEAR(corners[2].y, 8.5f, 1e-5f);  // 6 + 5 * 0.5
}

}  // namespace
}  // namespace gui_test
