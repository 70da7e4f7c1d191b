/*
 * Checks that text scripts of taps, drags and pinches become pointer events tied to frame numbers,
 * and that these reach an InputQueue's listeners while an engine runs. The parsing tests need no
 * engine: they ask a script for its events at a frame and pass the screen height, because scripts
 * measure y from the top and events from the bottom. The playing tests attach a script to an
 * engine and a queue, run frames by hand and note the frame on which each event arrives. Several
 * of them let the script or the queue go first, since either may outlive the other. The last two
 * tests drive the queue by itself.
 */
#include "platform/input/input_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/app/time.h"
#include "platform/base/exceptions.h"
#include "platform/input/input_queue.h"

namespace platform::input {
namespace {

using ::testing::ElementsAre;

// The y given here is that of the finished event, measured from the bottom, so callers write the
// flipped value.
PointerEvent Ev(PointerEvent::Kind kind, int finger, float x, float y) { return {kind, finger, {x, y}, 0.0f}; }

// The fallback text equals none of the expected messages, so a script that is wrongly accepted
// fails the comparison. Exceptions other than FormatException are passed on.
std::string ParseError(const std::string& text) {
  try {
    InputScript::Parse(text);
  } catch (const FormatException& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(InputScriptParse, ErrorsNameTheLineAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"tap 1 2", "input script line 1: expected 'tap <frame> <x> <y>'"},
      {"# header\n\ntap 1 2 3\ndrag 1 2 3 4 5", "input script line 4: expected 'drag <frame> <x0> <y0> <x1> <y1> <frames>'"},
      {"pinch 1 2 3 4 5 x", "input script line 1: expected 'pinch <frame> <cx> <cy> <startDist> <endDist> <frames>'"},
      {"tap a 2 3", "input script line 1: expected 'tap <frame> <x> <y>'"},
      {"tap 1.5 2 3", "input script line 1: expected 'tap <frame> <x> <y>'"},
      {"tap 1 2 3 4", "input script line 1: expected 'tap <frame> <x> <y>'"},
      {"tap 1 2 3\r\ntap -1 2 3", "input script line 2: <frame> must be at least 0, not -1"},
      {"drag 1 0 0 1 1 0", "input script line 1: <frames> must be at least 1, not 0"},
      {"pinch 1 0 0 -5 10 3", "input script line 1: <startDist> must not be negative, not -5"},
      {"tap 1 2 3\nswipe 1 2 3", "input script line 2: unknown command 'swipe' (expected tap, drag or pinch)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.message) << c.text;
}

// The one tap gives two events, Down on frame 3 and Up on frame 4, which makes 4 the last frame.
// An empty text is a valid script without events.
TEST(InputScriptParse, CommentsAndBlankLinesAreSkipped) {
  const InputScript script = InputScript::Parse("# a demo\n\n   \ntap 3 10 20   # trailing note\n# end");
  EXPECT_EQ(script.Events().size(), 2u);
  EXPECT_EQ(script.LastFrame(), 4);
  EXPECT_TRUE(InputScript::Parse("").Events().empty());
}

// With a screen 960 high, y = 200 from the top becomes 960 - 200 = 760. The height is passed at
// the time of asking and is not stored in the script.
TEST(InputScriptParse, TapIsDownThenUpTheNextFrameWithYFlipped) {
  const InputScript script = InputScript::Parse("tap 5 100 200");
  EXPECT_THAT(script.EventsAt(5, 960), ElementsAre(Ev(PointerEvent::Down, 0, 100, 760)));
  EXPECT_THAT(script.EventsAt(6, 960), ElementsAre(Ev(PointerEvent::Up, 0, 100, 760)));
  EXPECT_TRUE(script.EventsAt(7, 960).empty());
}

// Five frames of movement follow the Down on frame 10, each adding 20 to x and 10 to y, so frame
// 11 has (20, 100 - 10 = 90). The end is reached on frame 15 and the Up comes on 16: 1 + 5 + 1 = 7
// events.
TEST(InputScriptParse, DragMovesEveryFrameToTheEndAndLiftsAfter) {
  const InputScript script = InputScript::Parse("drag 10 0 0 100 50 5");
  EXPECT_THAT(script.EventsAt(10, 100), ElementsAre(Ev(PointerEvent::Down, 0, 0, 100)));
  EXPECT_THAT(script.EventsAt(11, 100), ElementsAre(Ev(PointerEvent::Move, 0, 20, 90)));
  EXPECT_THAT(script.EventsAt(15, 100), ElementsAre(Ev(PointerEvent::Move, 0, 100, 50)));
  EXPECT_THAT(script.EventsAt(16, 100), ElementsAre(Ev(PointerEvent::Up, 0, 100, 50)));
  EXPECT_EQ(script.Events().size(), 7u);
}

// Each finger stands half the distance from the centre, finger 0 on the left. The distance grows
// from 100 over 200 to 300, so x goes from 150 and 250 to 100 and 300, then to 50 and 350. Within
// a frame finger 0 comes first.
TEST(InputScriptParse, PinchSpreadsTwoFingersAboutTheCentre) {
  const InputScript script = InputScript::Parse("pinch 3 200 300 100 300 2");
  EXPECT_THAT(script.EventsAt(3, 1000),
              ElementsAre(Ev(PointerEvent::Down, 0, 150, 700), Ev(PointerEvent::Down, 1, 250, 700)));
  EXPECT_THAT(script.EventsAt(4, 1000),
              ElementsAre(Ev(PointerEvent::Move, 0, 100, 700), Ev(PointerEvent::Move, 1, 300, 700)));
  EXPECT_THAT(script.EventsAt(5, 1000),
              ElementsAre(Ev(PointerEvent::Move, 0, 50, 700), Ev(PointerEvent::Move, 1, 350, 700)));
  EXPECT_THAT(script.EventsAt(6, 1000),
              ElementsAre(Ev(PointerEvent::Up, 0, 50, 700), Ev(PointerEvent::Up, 1, 350, 700)));
}

// The Ups of both taps at 9 land on frame 10, after both Downs. Events of the same frame must keep
// the order of their lines, so x = 1 precedes x = 2.
TEST(InputScriptParse, EventsAreInFrameOrderAndKeepLineOrderWithinAFrame) {
  const InputScript script = InputScript::Parse("tap 9 1 1\ntap 2 5 5\ntap 9 2 2");
  std::vector<int64_t> frames;
  for (const auto& e : script.Events()) frames.push_back(e.frame);
  EXPECT_THAT(frames, ElementsAre(2, 3, 9, 9, 10, 10));
  EXPECT_EQ(script.Events()[2].event.screen.x, 1);
  EXPECT_EQ(script.Events()[3].event.screen.x, 2);
}

TEST(InputScriptFile, UnreadableFileIsAnArgumentError) {
  EXPECT_THROW(InputScript::LoadFile("/nonexistent/demo.input"), ArgumentException);
}

class InputScriptPlayTest : public ::testing::Test {
 protected:
  InputScriptPlayTest() : engine(std::make_shared<app::ManualClock>(), Config()) {
    connection = queue->OnPointer.Subscribe([this](const PointerEvent& e) {
      received.push_back({app::Time::FrameCount(), e});
    });
  }
  // Static, because it is called while the engine member is still being built. The height of 960
  // is what the expected y values are flipped against.
  static app::EngineConfig Config() {
    app::EngineConfig config;
    config.device.screenWidth = 540;
    config.device.screenHeight = 960;
    return config;
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
  std::vector<int64_t> FramesReceived() const {
    std::vector<int64_t> frames;
    for (const auto& r : received) frames.push_back(r.frame);
    return frames;
  }

  // Members are destroyed from the bottom up: the connection lets go of the listener before the
  // list it writes to, the queue and the engine disappear.
  app::Engine engine;
  std::unique_ptr<InputQueue> queue = std::make_unique<InputQueue>();
  std::vector<ScriptedPointer> received;
  ScopedConnection connection;
};

// The tap takes frames 2 and 3. The drag has its Down on 4, moves on 5 and 6, and its Up on 7. The
// flipped heights are 960 - 20 = 940 and 960 - 10 = 950.
TEST_F(InputScriptPlayTest, EventsReachListenersOnTheirFrames) {
  InputScript script = InputScript::Parse("tap 2 10 20\ndrag 4 0 0 10 10 2");
  script.Attach(engine, *queue);
  RunFrames(8);
  EXPECT_THAT(FramesReceived(), ElementsAre(2, 3, 4, 5, 6, 7));
  EXPECT_EQ(received[0].event, Ev(PointerEvent::Down, 0, 10, 940));
  EXPECT_EQ(received[5].event, Ev(PointerEvent::Up, 0, 10, 950));
}

TEST_F(InputScriptPlayTest, FlipUsesTheScreenHeightOfTheFrameItIsPushedOn) {
  InputScript script = InputScript::Parse("tap 2 10 20");
  script.Attach(engine, *queue);
  RunFrames(1);
  // The size changes after the script was attached but before frame 2 runs, so y becomes 500 - 20
  // = 480 and not 940.
  engine.SetScreenSize(100, 500);
  RunFrames(1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].event.screen.y, 480);
}

// Frames 1 to 5 are over when the script is attached. Both events of the first tap are overdue and
// arrive together in frame 6, Down still before Up, while the tap at 7 goes on waiting.
TEST_F(InputScriptPlayTest, FramesAlreadyPassedArePushedAtOnceInOrder) {
  RunFrames(5);
  InputScript script = InputScript::Parse("tap 1 10 20\ntap 7 1 1");
  script.Attach(engine, *queue);
  RunFrames(1);
  EXPECT_THAT(FramesReceived(), ElementsAre(6, 6));
  EXPECT_EQ(received[0].event.kind, PointerEvent::Down);
  EXPECT_EQ(received[1].event.kind, PointerEvent::Up);
}

TEST_F(InputScriptPlayTest, DestroyedOrDetachedScriptStopsAndAMovedOneKeepsPlaying) {
  {
    // This script dies at the end of its block, before any frame runs. If it still played, its tap
    // would add arrivals on frames 3 and 4 to those expected below.
    InputScript script = InputScript::Parse("tap 3 1 1");
    script.Attach(engine, *queue);
  }
  auto moved = std::make_optional(InputScript::Parse("tap 2 1 1"));
  moved->Attach(engine, *queue);
  InputScript owner = std::move(*moved);
  // Destroys the object that was moved from. The attachment has passed to owner, so this must not
  // end the playback.
  moved.reset();
  EXPECT_TRUE(owner.IsAttached());
  RunFrames(4);
  EXPECT_THAT(FramesReceived(), ElementsAre(2, 3));

  // Four frames have passed by now and the next four reach frame 8. The tap at 6 would fall among
  // them if the script were still attached.
  InputScript detached = InputScript::Parse("tap 6 1 1");
  detached.Attach(engine, *queue);
  detached.Detach();
  RunFrames(4);
  EXPECT_EQ(received.size(), 2u);
}

TEST_F(InputScriptPlayTest, QueueGoingFirstIsSafe) {
  InputScript script = InputScript::Parse("tap 2 1 1");
  script.Attach(engine, *queue);
  // The listener is released while its queue still exists. The script stays attached, and its
  // events for frames 2 and 3 then come due with no queue to take them.
  connection.Disconnect();
  queue.reset();
  RunFrames(3);
}

TEST(InputQueue, DispatchesEachFrameAndEventsPushedByListenersFollowInTheSameDispatch) {
  app::Engine engine(std::make_shared<app::ManualClock>(), app::EngineConfig{});
  InputQueue queue(engine);
  std::vector<int> fingers;
  auto c = queue.OnPointer.Subscribe([&](const PointerEvent& e) {
    fingers.push_back(e.fingerId);
    // Only finger 0 triggers a new event, so the pushed finger 7 does not cause another in turn.
    // It joins the end of the queue, behind finger 1, and is still delivered in the same frame.
    if (e.fingerId == 0) queue.Push({PointerEvent::Move, 7, {}, 0.0f});
  });
  queue.Push({PointerEvent::Down, 0, {}, 0.0f});
  queue.Push({PointerEvent::Down, 1, {}, 0.0f});
  EXPECT_TRUE(fingers.empty());
  engine.RunFrame();
  EXPECT_THAT(fingers, ElementsAre(0, 1, 7));
  EXPECT_EQ(queue.PendingCount(), 0u);
}

// The listener deletes the queue in the middle of Dispatch, which must then stop without touching
// it. The second event is dropped, so one call is seen. The connection outlives the queue and is
// released after it.
TEST(InputQueue, ListenerMayDestroyTheQueue) {
  auto queue = std::make_unique<InputQueue>();
  int seen = 0;
  auto c = queue->OnPointer.Subscribe([&](const PointerEvent&) {
    ++seen;
    queue.reset();
  });
  queue->Push({});
  queue->Push({});
  queue->Dispatch();
  EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace platform::input
