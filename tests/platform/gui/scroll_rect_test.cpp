// ScrollRect: drags through the event system, elastic and clamped ends, inertia over fixed frames,
// normalized positions and viewport clipping of taps.
#include <gtest/gtest.h>

#include <cmath>

#include "gui_fixture.h"
#include "platform/gui/button.h"
#include "platform/gui/rect_clip.h"
#include "platform/gui/scroll_rect.h"

namespace gui_test {
namespace {

// A 400 x 400 viewport at the canvas centre over a 1000-tall content whose top starts at the
// viewport's top: 600 units of it are hidden below.
class ScrollRectTest : public GuiFixture {
 protected:
  ScrollRectTest() {
    GameObject& canvas = MakeCanvas("Canvas");
    Image& frame = MakeImage("scroll", canvas, {}, {400, 400});
    scroll = &frame.gameObject().AddComponent<ScrollRect>();
    GameObject& viewport = MakeNode("viewport", frame.gameObject());
    Rt(viewport).Stretch();
    GameObject& contentNode = MakeNode("content", viewport);
    content = &Rt(contentNode);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    scroll->SetViewport(&Rt(viewport));
    scroll->SetContent(content);
    scroll->SetAxes(false, true);
  }

  void Pointer(input::PointerEvent::Kind kind, Vector2 canvasPoint) { queue.Push({kind, 0, ScreenOf(canvasPoint), 0.0f}); }
  // Presses at the centre, moves by `dy` in `steps` frames, and releases there unless asked not to.
  void Drag(float dy, int steps = 1, bool release = true) {
    Pointer(input::PointerEvent::Down, {0, 0});
    for (int i = 1; i <= steps; ++i) {
      Pointer(input::PointerEvent::Move, {0, dy * static_cast<float>(i) / static_cast<float>(steps)});
      engine.RunFrame();
    }
    if (release) {
      Pointer(input::PointerEvent::Up, {0, dy});
      engine.RunFrame();
    }
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  float Y() const { return content->AnchoredPosition().y; }

  ScrollRect* scroll;
  RectTransform* content;
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerFromThePressPoint) {
  scroll->SetInertia(false);
  Drag(150, 3, false);
  EXPECT_TRUE(scroll->IsDragging());
  EXPECT_FLOAT_EQ(Y(), 150);
  Pointer(input::PointerEvent::Up, {0, 150});
  engine.RunFrame();
  EXPECT_FALSE(scroll->IsDragging());
  Frames(10);
  EXPECT_FLOAT_EQ(Y(), 150);  // no inertia, inside the ends: it stays
}

TEST_F(ScrollRectTest, AMoveBelowTheThresholdIsNoDrag) {
  Pointer(input::PointerEvent::Down, {0, 0});
  Pointer(input::PointerEvent::Move, {0, kDragThreshold - 1});
  engine.RunFrame();
  EXPECT_FALSE(scroll->IsDragging());
  EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, ElasticEndStretchesByRubberDeltaThenSpringsBack) {
  Drag(-100, 1, false);
  const float expected = -ScrollRect::RubberDelta(100, 400);
  EXPECT_NEAR(Y(), expected, 1e-3f);
  EXPECT_NEAR(expected, -48.35f, 0.01f);
  Pointer(input::PointerEvent::Up, {0, -100});
  Frames(60);
  EXPECT_NEAR(Y(), 0, 1e-3f);
  EXPECT_EQ(scroll->Velocity(), Vector2());
}

TEST_F(ScrollRectTest, ClampedEndStopsTheContentAtTheEdge) {
  scroll->SetMovementType(MovementType::Clamped);
  Drag(-100, 1, false);
  EXPECT_FLOAT_EQ(Y(), 0);
  Pointer(input::PointerEvent::Move, {0, 800});
  engine.RunFrame();
  EXPECT_FLOAT_EQ(Y(), 600);
}

TEST_F(ScrollRectTest, UnrestrictedGoesPastTheEnds) {
  scroll->SetMovementType(MovementType::Unrestricted);
  scroll->SetInertia(false);
  Drag(-100);
  Frames(30);
  EXPECT_FLOAT_EQ(Y(), -100);
}

TEST_F(ScrollRectTest, AFlingCoastsDeceleratesAndStops) {
  Drag(100, 5);  // 20 units a frame: about 1200 units a second
  const float released = Y();
  const float v0 = scroll->Velocity().y;
  EXPECT_GT(v0, 300.0f);
  engine.RunFrame();
  EXPECT_GT(Y(), released);
  float previousSpeed = scroll->Velocity().y;
  for (int i = 0; i < 30; ++i) {
    engine.RunFrame();
    EXPECT_LT(scroll->Velocity().y, previousSpeed);
    previousSpeed = scroll->Velocity().y;
  }
  // Half a second later the speed has fallen by decelerationRate^0.5, frame by frame.
  EXPECT_NEAR(scroll->Velocity().y, v0 * std::pow(0.135f, 31.0f / 60.0f), v0 * 0.02f);
  Frames(600);
  EXPECT_EQ(scroll->Velocity(), Vector2());
  EXPECT_LE(Y(), 600.0f);
}

TEST_F(ScrollRectTest, AFlingPastTheEndSettlesOnIt) {
  scroll->SetDecelerationRate(0.9f);
  content->SetAnchoredPosition({0, 550});
  Drag(45, 3);
  Frames(600);
  EXPECT_NEAR(Y(), 600, 1e-3f);
  EXPECT_EQ(scroll->Velocity(), Vector2());
}

TEST_F(ScrollRectTest, InertiaOffStopsOnRelease) {
  scroll->SetInertia(false);
  Drag(100, 5);
  const float released = Y();
  Frames(10);
  EXPECT_FLOAT_EQ(Y(), released);
}

TEST_F(ScrollRectTest, DisabledAxisNeverMoves) {
  Pointer(input::PointerEvent::Down, {0, 0});
  Pointer(input::PointerEvent::Move, {80, 40});
  engine.RunFrame();
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 40));
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Y(), 600);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(Y(), 300);
  float seen = -1;
  ScopedConnection c = scroll->OnValueChanged.Subscribe([&](Vector2 p) { seen = p.y; });
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(seen, 0.25f);
}

TEST_F(ScrollRectTest, ShortContentRestsAtItsPivot) {
  content->SetSizeDelta({0, 100});
  EXPECT_EQ(scroll->CalculateOffset({}), Vector2());
  content->SetAnchoredPosition({0, -50});
  EXPECT_FLOAT_EQ(scroll->CalculateOffset({}).x, 0);
  EXPECT_NEAR(scroll->CalculateOffset({}).y, 50, 1e-3f);
  Frames(60);
  EXPECT_NEAR(Y(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, EntriesOutsideTheViewportAreNotHitAndDrawClipped) {
  // Child positions are from the content's centre, 500 below the view's top.
  Image& entry = MakeImage("entry", content->gameObject(), {0, 350}, {100, 100});  // centred at view y 50
  Image& hidden = MakeImage("hidden", content->gameObject(), {0, 0}, {100, 100});  // at view y -300, outside
  gui.Layout();
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 50})), &entry);
  EXPECT_EQ(gui.Raycast(ScreenOf({0, -300})), nullptr);  // where the hidden one lies, off the viewport
  for (const GraphicItem& item : gui.CollectGraphics()) {
    if (item.graphic == &hidden || item.graphic == &entry) {
      ASSERT_TRUE(item.clip.has_value());
      EXPECT_EQ(*item.clip, Rect(ScreenOf({-200, -200}).x, ScreenOf({-200, -200}).y, 400, 400));
    }
  }
  scroll->SetVerticalNormalizedPosition(0.5f);  // up by 300: the hidden one scrolls to the centre
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 0})), &hidden);
}

TEST_F(ScrollRectTest, ADragOverAButtonCancelsItsClickButReleasesIt) {
  scroll->SetInertia(false);
  Image& entry = MakeImage("entry", content->gameObject(), {0, 300}, {400, 400});  // covers the view
  auto& button = entry.gameObject().AddComponent<Button>();
  int clicks = 0, presses = 0, releases = 0;
  ScopedConnection a = button.OnClick.Subscribe([&] { ++clicks; });
  ScopedConnection b = button.OnPressed.Subscribe([&](const PointerData&) { ++presses; });
  ScopedConnection c = button.OnReleased.Subscribe([&](const PointerData&) { ++releases; });
  Drag(100, 4);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(Y(), 100);  // the drag reached the scroll view above the button

  Drag(5, 1);  // below the threshold: a tap
  EXPECT_EQ(clicks, 1);
}

TEST(ScrollRectMathTest, RubberDeltaGrowsSlowerThanTheStretchAndKeepsItsSign) {
  EXPECT_FLOAT_EQ(ScrollRect::RubberDelta(0, 400), 0);
  EXPECT_LT(ScrollRect::RubberDelta(100, 400), 100);
  EXPECT_LT(ScrollRect::RubberDelta(10000, 400), 400);
  EXPECT_FLOAT_EQ(ScrollRect::RubberDelta(-100, 400), -ScrollRect::RubberDelta(100, 400));
  EXPECT_FLOAT_EQ(ScrollRect::RubberDelta(100, 0), 0);
}

TEST(ScrollRectMathTest, SmoothDampReachesItsTargetWithoutOvershoot) {
  float position = 0, velocity = 0;
  for (int i = 0; i < 120; ++i) {
    position = ScrollRect::SmoothDamp(position, 100, velocity, 0.1f, 1.0f / 60.0f);
    ASSERT_LE(position, 100.0f);
  }
  EXPECT_NEAR(position, 100, 1e-3f);
}

}  // namespace
}  // namespace gui_test
