/*
 * Covers the Runtime itself: work posted to the main thread, the quit token, and what happens to
 * suspended coroutines when the Runtime goes away. Posted work waits in a queue that the engine
 * drains once per frame, between the Events and Touch phases. Engine shutdown cancels the quit
 * token, which ends loops waiting on it, whereas destroying the Runtime destroys suspended frames
 * without resuming them. The lifetime tests build their own engine and Runtime because they
 * control when each one dies.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/log.h"
#include "tests/platform/async/async_fixture.h"

namespace platform::async::testing {
namespace {

using platform::app::FramePhase;
using platform::app::Time;
using Trace = std::vector<std::string>;

using RuntimeTest = AsyncTest;

TEST_F(RuntimeTest, PostFromAnotherThreadRunsOnTheMainThreadInTheNextMainThreadQueuePhase) {
  Trace trace;
  engine.AddPhaseHandler(FramePhase::Events, [&] { trace.push_back("events"); });
  engine.AddPhaseHandler(FramePhase::Touch, [&] { trace.push_back("touch"); });
  std::thread::id ranOn;
  std::thread poster([&] {
    runtime->Post([&] {
      ranOn = std::this_thread::get_id();
      trace.push_back("posted");
    });
  });
  // After the join the post has surely been made, and the still empty trace shows that Post did
  // not run the work on the calling thread.
  poster.join();
  EXPECT_TRUE(trace.empty());
  Step();
  EXPECT_EQ(trace, (Trace{"events", "posted", "touch"}));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(runtime->IsMainThread());
}

TEST_F(RuntimeTest, WorkPostedWhileTheQueueRunsWaitsForTheNextFrame) {
  int runs = 0;
  // A std::function, so that the lambda can refer to itself by name and post itself again.
  std::function<void()> again = [&] {
    ++runs;
    runtime->Post(again);
  };
  runtime->Post(again);
  Step();
  EXPECT_EQ(runs, 1);
  // Each run posts the next one, and each frame takes just the work queued before its drain began:
  // one run, then two more.
  Step(2);
  EXPECT_EQ(runs, 3);
}

TEST_F(RuntimeTest, DropPendingPostsDropsQueuedWorkAndTheRestOfARunningBatch) {
  Trace trace;
  runtime->Post([&] { trace.push_back("queued"); });
  runtime->DropPendingPosts();
  Step();
  EXPECT_TRUE(trace.empty());

  // Both posts belong to the same batch, so "second" is already due when "first" drops it. The
  // second frame stepped below shows that it wasn't merely put off.
  runtime->Post([&] {
    trace.push_back("first");
    runtime->DropPendingPosts();
  });
  runtime->Post([&] { trace.push_back("second"); });
  Step(2);
  EXPECT_EQ(trace, (Trace{"first"}));
}

TEST_F(RuntimeTest, PostedWorkThatThrowsIsLoggedAndTheRestStillRuns) {
  QuietLogCapture log;
  bool ranAfter = false;
  runtime->Post([] { throw std::runtime_error("callback from the store"); });
  runtime->Post([&] { ranAfter = true; });
  Step();
  EXPECT_TRUE(ranAfter);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Runtime] Posted work threw: callback from the store"));
  // A null function is refused at the call, where the caller can be found, and not later when the
  // queue runs.
  EXPECT_THROW(runtime->Post(nullptr), ArgumentNullException);
}

Task<void> TickForever(int& ticks) {
  while (true) {
    // The loop has no exit of its own; it ends when the quit token makes this await throw.
    co_await NextFrame(QuitToken());
    ++ticks;
  }
}

TEST_F(RuntimeTest, QuitTokenIsCancelledAtShutdownAndEndsAnEndlessLoopQuietly) {
  QuietLogCapture log;
  int ticks = 0;
  Task<void> loop = TickForever(ticks);
  // A second loop that nobody holds a handle to. With the first one, three frames give 2 x 3 = 6
  // ticks.
  TickForever(ticks).Forget();
  Step(3);
  EXPECT_EQ(ticks, 6);
  EXPECT_FALSE(QuitToken().IsCancellationRequested());

  engine.Shutdown();
  EXPECT_TRUE(QuitToken().IsCancellationRequested());
  EXPECT_TRUE(loop.IsCanceled());
  EXPECT_EQ(runtime->LiveTaskCount(), 0u);
  // Being cancelled is a normal end for a forgotten task, so it must not be reported as an error.
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(RuntimeTest, QuitIsCancelledAfterTheFocusLossThatShutdownRaisesFirst) {
  Trace trace;
  auto focus = engine.OnFocusChanged.Subscribe([&](bool gained) {
    // The suffix would appear if the token were already cancelled when the focus handler runs, so
    // the trace checks the order twice.
    trace.push_back(std::string(gained ? "focus gained" : "focus lost") +
                    (QuitToken().IsCancellationRequested() ? " after quit" : ""));
  });
  auto quit = QuitToken().Register([&] { trace.push_back("quit"); });
  engine.Shutdown();
  EXPECT_EQ(trace, (Trace{"focus lost", "quit"}));
  // The handler refers to the local trace, and the engine belongs to the fixture and outlives it.
  engine.OnFocusChanged.Unsubscribe(focus);
}

TEST(RuntimeLifetimeTest, ARuntimeMadeAfterAQuitStartsWithAFreshQuitToken) {
  auto clock = std::make_shared<platform::app::ManualClock>();
  {
    // The inner scope destroys the first Runtime before the second is built, since two may not
    // exist together.
    platform::app::Engine engine(clock, {});
    Runtime runtime(engine);
    engine.Shutdown();
    EXPECT_TRUE(QuitToken().IsCancellationRequested());
  }
  platform::app::Engine engine(clock, {});
  Runtime runtime(engine);
  EXPECT_FALSE(QuitToken().IsCancellationRequested());
}

TEST(RuntimeLifetimeTest, OnlyOneRuntimeMayExistAtATime) {
  platform::app::Engine engine(std::make_shared<platform::app::ManualClock>(), {});
  Runtime runtime(engine);
  EXPECT_EQ(Runtime::Current(), &runtime);
  EXPECT_THROW(Runtime{engine}, InvalidOperationException);
  // The failed constructor must leave the existing Runtime registered as the current one.
  EXPECT_EQ(Runtime::Current(), &runtime);
}

Task<void> HoldAcrossWait(Task<void> wait, Trace& trace) {
  // Lives in the coroutine's frame, so Counted::alive tells how many of these frames exist.
  Counted local;
  trace.push_back("started");
  co_await std::move(wait);
  trace.push_back("resumed");
}

// Suspends six coroutines on different kinds of wait, then destroys the Runtime under them. Each
// frame's locals must be destroyed, but no code after a co_await may run.
TEST(RuntimeLifetimeTest, DestroyingTheRuntimeDestroysSuspendedFramesWithoutResumingThem) {
  Counted::alive = 0;
  Trace trace;
  TaskCompletionSource<void> source;
  Task<void> outlives;
  {
    platform::app::Engine engine(std::make_shared<platform::app::ManualClock>(), {});
    auto runtime = std::make_unique<Runtime>(engine);
    // The one task whose handle is kept: it must stay valid after the Runtime is gone and report
    // that it did not complete.
    outlives = HoldAcrossWait(NextFrame(), trace);
    HoldAcrossWait(Delay(10.0, TimeKind::Realtime), trace).Forget();
    HoldAcrossWait(WaitUntil([] { return false; }), trace).Forget();
    HoldAcrossWait(NextLateUpdate(QuitToken()), trace).Forget();
    HoldAcrossWait(source.GetTask(), trace).Forget();
    HoldAcrossWait(WhenAll(Delay(1.0), NextFrame()), trace).Forget();
    EXPECT_EQ(Counted::alive, 6);
    EXPECT_GT(runtime->LiveTaskCount(), 6u);

    runtime.reset();
    EXPECT_EQ(Counted::alive, 0);
    // The engine outlives the Runtime here, so a frame and a shutdown must still work without it.
    engine.RunFrame();
    engine.Shutdown();
  }
  // The source outlived the frame that awaited it; completing it must not touch that frame.
  source.SetResult();
  // Six starts and no "resumed", even after the source was completed.
  EXPECT_EQ(trace, Trace(6, "started"));
  EXPECT_FALSE(outlives.IsCompleted());
  EXPECT_EQ(Runtime::Current(), nullptr);
}

TEST(RuntimeLifetimeTest, CancelsAndCompletionsRaisedWhileFramesAreDestroyedResumeNothing) {
  // A local whose destructor cancels a source and completes a task must not wake frames that
  // are being torn down, neither an await on the frame loop nor an await on a task.
  struct WakeOnDestroy {
    CancellationTokenSource source;
    TaskCompletionSource<void> done;
    ~WakeOnDestroy() {
      // The members are copies that share state with `shared` and `done` in the test, so these two
      // calls reach the waits set up there.
      source.Cancel();
      done.TrySetResult();
    }
  };
  Trace trace;
  CancellationTokenSource shared;
  TaskCompletionSource<void> done;
  auto owner = [](CancellationTokenSource source, TaskCompletionSource<void> done) -> Task<void> {
    // Held by a suspended frame, so its destructor runs when the Runtime tears that frame down.
    WakeOnDestroy guard{source, done};
    co_await NextFrame();
  };
  auto victim = [](Task<void> wait, Trace& trace) -> Task<void> {
    co_await std::move(wait);
    trace.push_back("resumed during teardown");
  };
  Task<void> frameWait;
  {
    platform::app::Engine engine(std::make_shared<platform::app::ManualClock>(), {});
    auto runtime = std::make_unique<Runtime>(engine);
    // Two waits for the guard to disturb: this one through the shared token, and the victim's
    // through the task of `done`.
    frameWait = NextFrame(shared.Token());
    victim(done.GetTask(), trace).Forget();
    owner(shared, done).Forget();
    runtime.reset();
  }
  // These two prove that the guard's destructor ran; without them, the checks for missing resumes
  // below could pass for the wrong reason.
  EXPECT_TRUE(shared.IsCancellationRequested());
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_FALSE(frameWait.IsCompleted()) << "a frame-loop await was resumed during teardown";
  EXPECT_TRUE(trace.empty()) << "a task await was resumed during teardown";
}

}  // namespace
}  // namespace platform::async::testing
