// Fingers from pointer events: their life cycle, taps, the started-over-UI flag, pinch and pan.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/app/time.h"
#include "touch_fixture.h"

namespace platform::touch::testing {
namespace {

using ::testing::ElementsAre;

// Every finger event as "<event> <index>", in order.
class FingerRecorder {
 public:
  // The handlers capture this, so a recorder has to stay at one address for as long as its
  // subscriptions last.
  explicit FingerRecorder(TouchInput& touch) {
    _bag += touch.OnFingerDown.Subscribe([this](Finger& f) { Add("down", f); });
    _bag += touch.OnFingerUpdate.Subscribe([this](Finger& f) { Add("update", f); });
    _bag += touch.OnFingerUp.Subscribe([this](Finger& f) { Add("up", f); });
    _bag += touch.OnFingerTap.Subscribe([this](Finger& f) { Add("tap", f); });
  }
  std::vector<std::string> lines;

 private:
  void Add(const char* what, const Finger& finger) { lines.push_back(std::string(what) + " " + std::to_string(finger.Index())); }
  ConnectionBag _bag;
};

class TouchInputTest : public TouchFixture {};

TEST_F(TouchInputTest, MouseFingerGoesDownUpdatesAndGoesUpWithItsPositions) {
  FingerRecorder recorder(touch);
  Vector2 delta, last, start;
  // Copies the finger's values during the event, so the checks after each frame see what the
  // latest update reported.
  auto update = touch.OnFingerUpdate.Subscribe([&](Finger& f) {
    delta = f.ScreenDelta();
    last = f.LastScreenPosition();
    start = f.StartScreenPosition();
  });

  // The frame of the down raises an update too, directly after the down event, and its delta is
  // zero because the finger has no earlier position.
  Frame({{PointerEvent::Down, 0, {100, 100}}});
  ASSERT_EQ(touch.Fingers().size(), 1u);
  EXPECT_TRUE(touch.FindFinger(0)->IsDown());
  EXPECT_EQ(delta, Vector2::Zero());

  Frame({{PointerEvent::Move, 0, {110, 130}}});
  EXPECT_EQ(delta, (Vector2{10, 30}));
  EXPECT_EQ(last, (Vector2{100, 100}));
  EXPECT_EQ(start, (Vector2{100, 100}));
  // Age counts from the frame of the down, so after one more frame of 1/60 s it is 1/60 and not
  // 2/60.
  EXPECT_NEAR(touch.FindFinger(0)->Age(), 1.0f / 60.0f, 1e-4f);

  Frame();  // no move: the finger holds still
  EXPECT_EQ(delta, Vector2::Zero());

  bool sawUp = false;
  auto up = touch.OnFingerUp.Subscribe([&](Finger& f) {
    sawUp = true;
    EXPECT_TRUE(f.IsUp());
    // The position carried by the up event is applied before the handlers run, so they see where
    // the finger was lifted and not where it last moved.
    EXPECT_EQ(f.ScreenPosition(), (Vector2{112, 131}));
    EXPECT_TRUE(touch.Fingers().empty());  // already out of the live list
  });
  Frame({{PointerEvent::Up, 0, {112, 131}}});
  EXPECT_TRUE(sawUp);
  EXPECT_TRUE(touch.Fingers().empty());
  // Four frames give three updates, because the frame of the up raises no update for that finger.
  // No tap follows, since the finger ended about 33 px from its start, sqrt(12² + 31²).
  EXPECT_THAT(recorder.lines, ElementsAre("down 0", "update 0", "update 0", "update 0", "up 0"));
}

struct TapCase {
  const char* name;
  // The up arrives one frame after the held ones, so the time held is (heldFrames + 1) / 60 s: 11
  // gives 0.2 s and 29 gives 0.5 s.
  int heldFrames;  // frames between the down and the up
  // The straight distance counts, not each axis: {15, 20} is sqrt(225 + 400) = 25 px.
  Vector2 travel;
  bool tap;
};

TEST_F(TouchInputTest, TapIsAQuickReleaseNearTheStart) {
  const TapCase cases[] = {
      {"released on the next frame", 0, {0, 0}, true},
      {"moved 25 px", 0, {15, 20}, true},
      {"moved 30 px", 0, {30, 0}, false},
      {"held 0.2 s", 11, {0, 0}, true},
      {"held 0.5 s", 29, {0, 0}, false},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    int taps = 0;
    bool flag = false;
    auto tap = touch.OnFingerTap.Subscribe([&](Finger&) { ++taps; });
    // Tap() must already be decided when OnFingerUp runs, because OnFingerTap comes after it.
    auto up = touch.OnFingerUp.Subscribe([&](Finger& f) { flag = f.Tap(); });
    const Vector2 at{300, 300};
    Frame({{PointerEvent::Down, 0, at}});
    Frames(c.heldFrames);
    Frame({{PointerEvent::Up, 0, at + c.travel}});
    EXPECT_EQ(flag, c.tap);
    EXPECT_EQ(taps, c.tap ? 1 : 0);
    // Both handlers refer to locals of this pass, so they are removed before the next case raises
    // events.
    touch.OnFingerTap.Unsubscribe(tap);
    touch.OnFingerUp.Unsubscribe(up);
  }
}

TEST_F(TouchInputTest, AFingerThatWentBeyondTheTapDistanceStaysADragEvenWhenItComesBack) {
  int taps = 0;
  auto tap = touch.OnFingerTap.Subscribe([&](Finger&) { ++taps; });
  const Vector2 at{300, 300};
  Frame({{PointerEvent::Down, 0, at}});
  EXPECT_FALSE(touch.FindFinger(0)->IsDragged());
  Frame({{PointerEvent::Move, 0, at + Vector2{20, 15}}});  // 25 px: still a press
  EXPECT_FALSE(touch.FindFinger(0)->IsDragged());
  Frame({{PointerEvent::Move, 0, at + Vector2{40, 0}}});
  EXPECT_TRUE(touch.FindFinger(0)->IsDragged());
  bool dragged = false;
  auto up = touch.OnFingerUp.Subscribe([&](Finger& f) { dragged = f.IsDragged(); });
  Frame({{PointerEvent::Up, 0, at}});
  EXPECT_TRUE(dragged);
  EXPECT_EQ(taps, 0) << "out and back within the tap time is a drag, not a tap";
  touch.OnFingerTap.Unsubscribe(tap);
  touch.OnFingerUp.Unsubscribe(up);
}

TEST_F(TouchInputTest, TouchScreenFingersLiveSideBySideAndStrayEventsAreIgnored) {
  FingerRecorder recorder(touch);
  // One frame mixes two real fingers with events that match no valid change. The second down for
  // finger 2 must neither move it nor raise an event, and the up and move for unknown indices must
  // not create fingers.
  Frame({{PointerEvent::Down, 2, {100, 100}}, {PointerEvent::Down, 3, {200, 200}},
         {PointerEvent::Down, 2, {150, 150}},  // already down
         {PointerEvent::Up, 7, {0, 0}},        // never went down
         {PointerEvent::Move, 8, {0, 0}}});
  ASSERT_EQ(touch.Fingers().size(), 2u);
  EXPECT_EQ(touch.Fingers()[0]->Index(), 2);
  EXPECT_EQ(touch.Fingers()[0]->ScreenPosition(), (Vector2{100, 100}));
  EXPECT_EQ(touch.Fingers()[1]->Index(), 3);

  Frame({{PointerEvent::Up, 2, {100, 100}}});
  ASSERT_EQ(touch.Fingers().size(), 1u);
  EXPECT_EQ(touch.Fingers()[0]->Index(), 3);
  // All downs are handled before the first update. In the second frame finger 2 reports its up and
  // tap before finger 3 gets its update.
  EXPECT_THAT(recorder.lines, ElementsAre("down 2", "down 3", "update 2", "update 3", "up 2", "tap 2", "update 3"));
}

TEST_F(TouchInputTest, FingerRemembersWhetherItStartedOverABlockingUiElement) {
  gui::Image& block = MakeUiBlock();
  // Finger 3 lands 200 px to the right, which is outside the block.
  Frame({{PointerEvent::Down, 2, kCentre}, {PointerEvent::Down, 3, kCentre + Vector2{200, 0}}});
  EXPECT_TRUE(touch.FindFinger(2)->StartedOverGui());
  EXPECT_FALSE(touch.FindFinger(3)->StartedOverGui());

  // Moving off the element later does not change where the finger started.
  Frame({{PointerEvent::Move, 2, kCentre + Vector2{300, 0}}});
  EXPECT_TRUE(touch.FindFinger(2)->StartedOverGui());
  Frame({{PointerEvent::Up, 2, kCentre}, {PointerEvent::Up, 3, kCentre}});

  // An element that is no raycast target does not block. A new press is needed to see this, since
  // the flag is fixed at the down.
  block.SetRaycastTarget(false);
  Frame({{PointerEvent::Down, 0, kCentre}});
  EXPECT_FALSE(touch.FindFinger(0)->StartedOverGui());
}

TEST_F(TouchInputTest, PanFollowsOnlyFingersThatStartedOffTheUi) {
  MakeUiBlock();
  Frame({{PointerEvent::Down, 0, {100, 100}}, {PointerEvent::Down, 2, kCentre}});
  EXPECT_EQ(touch.GetScreenDelta(), Vector2::Zero());
  // Finger 2 started on the block, so its jump of (500, 500) must not count. With it the average
  // delta would be (270, 235); without it the pan is finger 0's own (140 - 100, 70 - 100).
  Frame({{PointerEvent::Move, 0, {140, 70}}, {PointerEvent::Move, 2, kCentre + Vector2{500, 500}}});
  EXPECT_EQ(touch.GetScreenDelta(), (Vector2{40, -30}));
  EXPECT_EQ(touch.GetScreenCenter(), (Vector2{140, 70}));
  // One counted finger gives no distance to compare, so the scale stays at 1.
  EXPECT_EQ(touch.GetPinchScale(), 1.0f);
}

TEST_F(TouchInputTest, SimulatedSecondFingerMakesAPinchAboutTheFingersCentre) {
  std::vector<float> scales;
  std::vector<Vector2> centres;
  auto pinch = touch.OnPinch.Subscribe([&](float scale, Vector2 centre) {
    scales.push_back(scale);
    centres.push_back(centre);
  });
  // As the window makes a right-drag: fingers 0 and 1 mirrored about the press point.
  Frame({{PointerEvent::Down, 0, {450, 960}}, {PointerEvent::Down, 1, {550, 960}}});
  EXPECT_EQ(touch.GetPinchScale(), 1.0f);  // fingers that just landed never pinch
  // The distance between the fingers grows from 100 to 200 px, a scale of 2, while their midpoint
  // stays at (500, 960).
  Frame({{PointerEvent::Move, 0, {400, 960}}, {PointerEvent::Move, 1, {600, 960}}});
  EXPECT_FLOAT_EQ(touch.GetPinchScale(), 2.0f);
  EXPECT_EQ(touch.GetScreenCenter(), (Vector2{500, 960}));
  Frame();
  EXPECT_EQ(touch.GetPinchScale(), 1.0f);
  Frame({{PointerEvent::Move, 0, {450, 960}}, {PointerEvent::Move, 1, {550, 960}}});
  // The scale compares with the previous frame, not with the press: 200 to 100 px is 0.5, whereas
  // against the first distance it would be 1.
  EXPECT_FLOAT_EQ(touch.GetPinchScale(), 0.5f);
  // OnPinch is raised just for the two frames in which the distance changed, not for the landing
  // or the still frame.
  ASSERT_EQ(scales.size(), 2u);
  EXPECT_FLOAT_EQ(scales[0], 2.0f);
  EXPECT_FLOAT_EQ(scales[1], 0.5f);
  EXPECT_EQ(centres[0], (Vector2{500, 960}));
}

TEST_F(TouchInputTest, WheelNotchIsATenPercentPinchAboutTheCursor) {
  std::vector<float> scales;
  Vector2 centre;
  auto pinch = touch.OnPinch.Subscribe([&](float scale, Vector2 at) {
    scales.push_back(scale);
    centre = at;
  });
  Frame({{PointerEvent::Wheel, 0, {200, 300}, 1.0f}});
  EXPECT_FLOAT_EQ(touch.GetPinchScale(), 1.1f);
  EXPECT_EQ(touch.GetScreenCenter(), (Vector2{200, 300}));
  EXPECT_EQ(centre, (Vector2{200, 300}));
  EXPECT_TRUE(touch.Fingers().empty());  // no fake fingers

  // Notches within one frame multiply into a single pinch: two steps back give 1 / (1.1 * 1.1),
  // about 0.826, and one OnPinch call.
  Frame({{PointerEvent::Wheel, 0, {200, 300}, -1.0f}, {PointerEvent::Wheel, 0, {200, 300}, -1.0f}});
  EXPECT_NEAR(touch.GetPinchScale(), 1.0f / 1.21f, 1e-5f);
  // A wheel pinch lasts one frame, so a frame without wheel events is back at 1.
  Frame();
  EXPECT_EQ(touch.GetPinchScale(), 1.0f);
  ASSERT_EQ(scales.size(), 2u);
  EXPECT_NEAR(scales[1], 1.0f / 1.21f, 1e-5f);
}

TEST_F(TouchInputTest, WheelOverTheUiDoesNotPinch) {
  MakeUiBlock();
  // The same notch off the UI would give 1.1; the block under the cursor swallows it.
  Frame({{PointerEvent::Wheel, 0, kCentre, 1.0f}});
  EXPECT_EQ(touch.GetPinchScale(), 1.0f);
}

TEST_F(TouchInputTest, OnlyOneTouchInputExistsAtATime) {
  EXPECT_EQ(&TouchInput::Current(), &touch);
  // The fixture's own instance is still alive here, so the constructor has to refuse a second one.
  EXPECT_THROW(TouchInput(engine, queue), InvalidOperationException);
}

}  // namespace
}  // namespace platform::touch::testing
