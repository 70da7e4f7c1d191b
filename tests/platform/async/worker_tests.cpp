/*
 * Checks that RunOnWorker runs work on another thread and brings its value or exception back
 * through a Task on the main thread. Most tests start a task, step with StepUntil until it
 * completes, and then read the outcome. The last two cover shutdown: work that outlives the
 * runtime, and workers that start again after a join.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "tests/platform/async/async_fixture.h"

namespace platform::async::testing {
namespace {

using WorkerTest = AsyncTest;

TEST_F(WorkerTest, RunOnWorkerRunsOffTheMainThreadAndResumesOnIt) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id workedOn;
  std::thread::id resumedOn;
  // The closure has a name because the coroutine reaches its captures through it, so it must
  // outlive the suspension at co_await.
  auto job = [&]() -> Task<void> {
    const int value = co_await RunOnWorker([&workedOn] {
      workedOn = std::this_thread::get_id();
      return 21;
    });
    resumedOn = std::this_thread::get_id();
    EXPECT_EQ(value, 21);
  };
  Task<void> task = job();
  ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_NE(workedOn, mainThread);
  EXPECT_EQ(resumedOn, mainThread);
}

TEST_F(WorkerTest, AnExceptionOnTheWorkerComesOutOfTheAwaitOnTheMainThread) {
  // The return type is spelled out because a body that only throws would deduce void, not int.
  Task<int> task = RunOnWorker([]() -> int { throw std::runtime_error("no answer from the time server"); });
  ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(WorkerTest, MoveOnlyWorkAndValuesCrossThreads) {
  auto input = std::make_unique<int>(4);
  Task<std::unique_ptr<int>> task =
      RunOnWorker([input = std::move(input)]() mutable { return std::make_unique<int>(*input * 2); });
  Task<void> voidTask = RunOnWorker([] {});
  ASSERT_TRUE(StepUntil([&] { return task.IsCompleted() && voidTask.IsCompleted(); }));
  EXPECT_EQ(*task.Result(), 8);
  EXPECT_TRUE(voidTask.IsCompletedSuccessfully());
}

TEST_F(WorkerTest, WorkFinishingAfterTheRuntimeIsGoneIsDropped) {
  // The promise holds the work back until the runtime has been reset, so it cannot finish first.
  // JoinWorkers then waits for it before the task is checked.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  Task<int> task = RunOnWorker([released] {
    released.wait();
    return 1;
  });
  runtime.reset();
  release.set_value();
  JoinWorkers(10.0);
  EXPECT_FALSE(task.IsCompleted());
}

TEST_F(WorkerTest, WorkersStartAgainAfterJoinWorkers) {
  // Workers run and are joined twice over, so each start after the first follows a join.
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    Task<int> task = RunOnWorker([round] { return round * 3; });
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), round * 3);
    JoinWorkers(10.0);
  }
}

}  // namespace
}  // namespace platform::async::testing
