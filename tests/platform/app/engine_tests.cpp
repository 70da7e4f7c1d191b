/*
 * Runs single engines on a manual clock, so frames and waits cost no real time and results can be
 * compared with exact numbers. The fixture builds an engine before each test, and many handlers
 * and subscriptions append words to one shared list whose order is then checked. Frame times are
 * read through the static Time functions, which the living engine feeds and which go back to their
 * defaults when it is destroyed. A test that needs another configuration starts a new engine
 * before it adds handlers, because those belong to the old one.
 */
#include "platform/app/engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/time.h"
#include "platform/base/exceptions.h"

namespace {

using platform::app::Engine;
using platform::app::EngineConfig;
using platform::app::FramePhase;
using platform::app::ManualClock;
using platform::app::Time;

// The frame length of a default configuration, which the tests use as their expected delta.
constexpr double kFrame = 1.0 / 60.0;

// Each test builds its own engine (only one may exist) and lets it go at the end.
class EngineTest : public testing::Test {
 protected:
  void SetUp() override { Start({}); }
  // Handlers write to the list of calls, which is declared after the engine and would be destroyed
  // before it. Letting the engine go here keeps the list alive longer than its writers.
  void TearDown() override { engine.reset(); }

  // The old engine must be gone before the new one is constructed, or the constructor throws
  // because one already exists. The clock is kept, so its time runs on across a restart.
  void Start(EngineConfig config) {
    engine.reset();
    engine = std::make_unique<Engine>(clock, std::move(config));
  }
  // Adds a handler that notes its name each time it runs, and returns the id needed to remove it.
  // The name is captured by value, so the handler does not depend on the caller's string.
  int Record(FramePhase phase, std::string name) {
    return engine->AddPhaseHandler(phase, [this, name] { calls.push_back(name); });
  }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::unique_ptr<Engine> engine;
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(EngineTest, OnlyOneEngineMayExistAndItIsCurrentWhileItLives) {
  EXPECT_EQ(Engine::Current(), engine.get());
  // The refused second engine must not disturb the first, which is still the current one
  // afterwards.
  EXPECT_THROW(Engine(std::make_shared<ManualClock>(), {}), platform::InvalidOperationException);
  EXPECT_EQ(Engine::Current(), engine.get());
  engine.reset();
  EXPECT_EQ(Engine::Current(), nullptr);
  // Tried when no engine exists, so the exception can come only from the missing clock. The failed
  // construction must not leave a current engine behind.
  EXPECT_THROW(Engine(nullptr, {}), platform::ArgumentNullException);
  EXPECT_EQ(Engine::Current(), nullptr);
}

TEST_F(EngineTest, PhasesRunInTheirOrderWithinAFrameAndHandlersInAddOrder) {
  // Registered backwards so the order seen is the phases', not the registrations'.
  Record(FramePhase::EndOfFrame, "EndOfFrame");
  Record(FramePhase::Render, "Render");
  Record(FramePhase::LateUpdate, "LateUpdate");
  Record(FramePhase::Tweens, "Tweens");
  Record(FramePhase::Components, "Components");
  Record(FramePhase::Update, "Update");
  // Two handlers share this phase, which shows that within a phase the order is that of adding.
  Record(FramePhase::Update, "Update2");
  Record(FramePhase::Touch, "Touch");
  Record(FramePhase::MainThreadQueue, "MainThreadQueue");
  Record(FramePhase::Events, "Events");
  engine->RunFrame();
  EXPECT_EQ(calls, (Calls{"Events", "MainThreadQueue", "Touch", "Update", "Update2", "Components", "Tweens",
                          "LateUpdate", "Render", "EndOfFrame"}));
}

TEST_F(EngineTest, AHandlerAddedDuringAFrameRunsFromTheNextFrameInAnyPhase) {
  // The adder runs in each frame, so without this flag the second frame would add the three
  // handlers again.
  bool added = false;
  engine->AddPhaseHandler(FramePhase::Update, [&] {
    calls.push_back("adder");
    if (added) return;
    added = true;
    Record(FramePhase::Events, "earlier");
    Record(FramePhase::Update, "same");
    Record(FramePhase::Render, "later");
  });
  engine->RunFrame();
  // Even the handler for Render, a phase still to come in this frame, has to wait for the next
  // one.
  EXPECT_EQ(calls, (Calls{"adder"}));
  calls.clear();
  engine->RunFrame();
  EXPECT_EQ(calls, (Calls{"earlier", "adder", "same", "later"}));
}

TEST_F(EngineTest, AHandlerRemovedMidFrameStopsAtOnce) {
  // The ids are declared ahead of the handler that captures them by reference, because two of them
  // are known only after it has been added.
  int self = 0;
  const int sibling = Record(FramePhase::Update, "placeholder");
  engine->RemovePhaseHandler(sibling);  // removed before any frame: never runs
  int next = 0;
  int later = 0;
  self = engine->AddPhaseHandler(FramePhase::Update, [&] {
    calls.push_back("self");
    // The handler removes itself while it is running, so the engine has to cope with its list
    // changing under the loop.
    engine->RemovePhaseHandler(self);
    engine->RemovePhaseHandler(next);
    engine->RemovePhaseHandler(later);
  });
  next = Record(FramePhase::Update, "next");
  later = Record(FramePhase::LateUpdate, "later");
  Record(FramePhase::LateUpdate, "kept");
  engine->RunFrame();
  // The removed handlers are skipped within the same frame, both the next one in this phase and
  // the one in a later phase, while their neighbour still runs.
  EXPECT_EQ(calls, (Calls{"self", "kept"}));
  calls.clear();
  engine->RunFrame();
  EXPECT_EQ(calls, (Calls{"kept"}));
  engine->RemovePhaseHandler(12345);  // an unknown id is ignored
}

TEST_F(EngineTest, TheBeforeFirstSceneHookRunsOnceBeforeTheFirstFrame) {
  // Starts at a value no frame count has, so reading 0 afterwards proves that the hook ran and
  // that no frame had been counted by then.
  int64_t frameSeenByHook = -1;
  engine->SetBeforeFirstScene([&] {
    calls.push_back("hook");
    frameSeenByHook = Time::FrameCount();
  });
  Record(FramePhase::Events, "frame");
  engine->RunFrame();
  engine->RunFrame();
  engine->RunFrame();
  EXPECT_EQ(calls, (Calls{"hook", "frame", "frame", "frame"}));
  EXPECT_EQ(frameSeenByHook, 0);
}

TEST_F(EngineTest, FixedFramesOnAManualClockSetTheFrameTime) {
  std::vector<int64_t> framesSeen;
  std::vector<float> deltasSeen;
  engine->AddPhaseHandler(FramePhase::Update, [&] {
    framesSeen.push_back(Time::FrameCount());
    deltasSeen.push_back(Time::DeltaTime());
  });
  // The count is zero before the first frame and is raised before Update runs, so the handler sees
  // 1, 2 and 3 rather than 0, 1 and 2.
  EXPECT_EQ(Time::FrameCount(), 0);
  for (int i = 0; i < 3; ++i) engine->RunFrame();

  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(kFrame));
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), static_cast<float>(kFrame));
  // Three frames of 1/60 make 0.05 seconds, and with a time scale of 1 both sums agree.
  EXPECT_NEAR(Time::TimeSinceStart(), 3 * kFrame, 1e-6);
  EXPECT_NEAR(Time::UnscaledTimeSinceStart(), 3 * kFrame, 1e-6);
  // Pacing jumps the manual clock instead of sleeping.
  EXPECT_NEAR(clock->Now(), 3 * kFrame, 1e-9);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 3 * kFrame, 1e-9);
  EXPECT_EQ(framesSeen, (std::vector<int64_t>{1, 2, 3}));
  for (float d : deltasSeen) EXPECT_FLOAT_EQ(d, static_cast<float>(kFrame));

  // A length passed to RunFrame replaces the configured one for that frame and moves the clock by
  // the same amount: 0.05 + 0.25 = 0.3.
  engine->RunFrame(0.25);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
  EXPECT_EQ(Time::FrameCount(), 4);
  EXPECT_NEAR(clock->Now(), 3 * kFrame + 0.25, 1e-9);
}

TEST_F(EngineTest, TimeScaleScalesOnlyTheScaledDelta) {
  // With a scale of zero the game's time stands still, while frames and unscaled time are still
  // counted.
  Time::SetTimeScale(0.0f);
  engine->RunFrame();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), static_cast<float>(kFrame));
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.0);
  EXPECT_NEAR(Time::UnscaledTimeSinceStart(), kFrame, 1e-6);

  Time::SetTimeScale(0.5f);
  // The scaled delta is 0.2 * 0.5 = 0.1, and the unscaled one keeps the full 0.2.
  engine->RunFrame(0.2);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.2f);

  // A negative scale becomes zero, so scaled time cannot run backwards.
  Time::SetTimeScale(-3.0f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(EngineTest, UnfocusedFramesHaveNoScaledTimeWhileUnscaledTimeGoesOn) {
  engine->SetFocused(false);
  engine->RunFrame();
  engine->RunFrame();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), static_cast<float>(kFrame));
  EXPECT_EQ(Time::FrameCount(), 2);
  EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.0);

  engine->SetFocused(true);
  // The first frame after focus returns has one normal delta. The time spent without focus is not
  // caught up.
  engine->RunFrame();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(kFrame));
}

TEST_F(EngineTest, SetFocusedRaisesOncePerChange) {
  std::vector<bool> raised;
  platform::ScopedConnection c = engine->OnFocusChanged.Subscribe([&](bool f) { raised.push_back(f); });
  EXPECT_TRUE(engine->IsFocused());
  // The engine starts focused, so this call changes nothing. Of the five calls the second and the
  // fourth change the state, which gives the two events expected.
  engine->SetFocused(true);
  engine->SetFocused(false);
  engine->SetFocused(false);
  engine->SetFocused(true);
  engine->SetFocused(true);
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
  EXPECT_TRUE(engine->IsFocused());
}

TEST_F(EngineTest, ShutdownRaisesFocusLostThenQuitExactlyOnce) {
  platform::ConnectionBag bag;
  bag += engine->OnFocusChanged.Subscribe([&](bool f) { calls.push_back(f ? "focus gained" : "focus lost"); });
  bag += engine->OnQuit.Subscribe([&] { calls.push_back("quit"); });
  Record(FramePhase::Update, "frame");

  // The second call must add no events, since quit handlers may do work that must not be repeated.
  engine->Shutdown();
  engine->Shutdown();
  EXPECT_EQ(calls, (Calls{"focus lost", "quit"}));
  EXPECT_TRUE(engine->IsShutDown());
  EXPECT_TRUE(engine->IsQuitRequested());

  // A shut-down engine runs no more frames.
  engine->RunFrame();
  // The count stays at zero because the frame is refused as a whole, and Run likewise reports no
  // frames.
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(engine->Run(), 0);
  EXPECT_EQ(calls, (Calls{"focus lost", "quit"}));
}

TEST_F(EngineTest, ShutdownWithoutFocusRaisesOnlyQuit) {
  // Focus is lost before anyone subscribes, so the shutdown finds no change to report and goes
  // straight to quit.
  engine->SetFocused(false);
  platform::ConnectionBag bag;
  bag += engine->OnFocusChanged.Subscribe([&](bool) { calls.push_back("focus"); });
  bag += engine->OnQuit.Subscribe([&] { calls.push_back("quit"); });
  engine->Shutdown();
  EXPECT_EQ(calls, (Calls{"quit"}));
}

TEST_F(EngineTest, AShutdownCalledFromTheFocusLostHandlerStillQuitsOnceInOrder) {
  platform::ConnectionBag bag;
  bag += engine->OnFocusChanged.Subscribe([&](bool) {
    calls.push_back("focus lost");
    // A nested call arrives while the outer shutdown is still telling its listeners. Together the
    // two may raise each event just once.
    engine->Shutdown();
  });
  bag += engine->OnQuit.Subscribe([&] { calls.push_back("quit"); });
  engine->Shutdown();
  EXPECT_EQ(calls, (Calls{"focus lost", "quit"}));
}

TEST_F(EngineTest, RunWithMaxFramesStopsAfterThemAndShutsDown) {
  EngineConfig config;
  config.maxFrames = 5;
  // Replaces the engine made by SetUp, so the subscriptions and the handler below have to come
  // after it.
  Start(config);
  platform::ConnectionBag bag;
  bag += engine->OnFocusChanged.Subscribe([&](bool) { calls.push_back("focus lost"); });
  bag += engine->OnQuit.Subscribe([&] { calls.push_back("quit"); });
  int frames = 0;
  engine->AddPhaseHandler(FramePhase::Update, [&] { ++frames; });

  // Run returns the number of frames it ran, and reaching the limit ends it without anyone asking
  // to quit.
  EXPECT_EQ(engine->Run(), 5);
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(Time::FrameCount(), 5);
  EXPECT_TRUE(engine->IsShutDown());
  EXPECT_EQ(calls, (Calls{"focus lost", "quit"}));
}

TEST_F(EngineTest, RunStopsAtTheEndOfTheFrameThatRequestsQuit) {
  int frames = 0;
  // Asks for the quit in Update, well before EndOfFrame, so the third "end" can appear only if
  // that frame runs to its last phase.
  engine->AddPhaseHandler(FramePhase::Update, [&] {
    if (++frames == 3) engine->RequestQuit();
  });
  Record(FramePhase::EndOfFrame, "end");
  EXPECT_EQ(engine->Run(), 3);
  EXPECT_EQ(calls.size(), 3u);  // the quitting frame still finishes
  EXPECT_TRUE(engine->IsShutDown());
}

TEST_F(EngineTest, RealtimeFollowsTheManualClockWithoutAFrame) {
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.0);
  // Real time is read from the clock at the moment of asking, while the frame values wait for a
  // frame to change them.
  clock->Advance(2.5);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 2.5);
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.0f);
}

TEST_F(EngineTest, RealtimeCountsFromTheEngineStartNotTheClockStart) {
  // Ten seconds pass while no engine exists. The new engine takes its start from the clock as it
  // stands, so one more second reads as 11 - 10 = 1.
  engine.reset();
  clock->Advance(10.0);
  Start({});
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.0);
  clock->Advance(1.0);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.0);
}

TEST_F(EngineTest, AFrameLongerThanTheMaximumDeltaIsClamped) {
  EngineConfig realTime;
  // Without a fixed length the delta is measured on the clock from one frame to the next, so the
  // test controls it through Advance.
  realTime.fixedFrameSeconds = std::nullopt;
  Start(realTime);
  engine->RunFrame();
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.0f);  // the first frame has no previous one

  clock->Advance(0.1);
  engine->RunFrame();
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);

  // Five seconds between two frames, as after a long stall, must not reach the game as one huge
  // step.
  clock->Advance(5.0);
  engine->RunFrame();
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), static_cast<float>(Time::kMaximumDeltaTime));
  EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(Time::kMaximumDeltaTime));
  // The two advances add up in full: 0.1 + 5.0 = 5.1.
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.1, 1e-9);  // real time is never clamped

  EngineConfig longFixed;
  // A fixed frame length passes through the same limit as a measured one.
  longFixed.fixedFrameSeconds = 1.0;
  Start(longFixed);
  engine->RunFrame();
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), static_cast<float>(Time::kMaximumDeltaTime));
}

TEST_F(EngineTest, TheTargetFrameRatePacesRealTimeFramesOnTheClock) {
  EngineConfig realTime;
  realTime.fixedFrameSeconds = std::nullopt;
  Start(realTime);
  // The first frame starts at 0 and waits until 1/30; the second starts there, measures a delta of
  // 1/30 and waits until 2/30. Two frames are needed because the first has no earlier one to
  // measure from.
  engine->SetTargetFrameRate(30);
  engine->RunFrame();
  engine->RunFrame();
  EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 30.0, 1e-6);
  EXPECT_NEAR(clock->Now(), 2.0 / 30.0, 1e-9);
}

TEST_F(EngineTest, DestroyingTheEngineResetsTheFrameTime) {
  // A changed scale, a counted frame and a moved clock leave something behind in each value
  // checked below. As Time is static, leftovers would leak into the next engine.
  Time::SetTimeScale(2.0f);
  engine->RunFrame();
  clock->Advance(3.0);
  engine.reset();
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.0);
}

TEST_F(EngineTest, ScreenSizeUpdatesTheDeviceFacts) {
  // The size is simply stored as a device fact, so it can be set on an engine that has no window.
  engine->SetScreenSize(1080, 1920);
  EXPECT_EQ(engine->Device().screenWidth, 1080);
  EXPECT_EQ(engine->Device().screenHeight, 1920);
  EXPECT_TRUE(engine->IsHeadless());
}

}  // namespace
