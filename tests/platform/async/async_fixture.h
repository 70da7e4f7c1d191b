#pragma once
// A headless engine on a manual clock with fixed frames of a quarter second (exact in float, so
// frame counts in the tests are exact), and a Runtime over it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/async/async.h"

namespace platform::async::testing {

constexpr double kFrameSeconds = 0.25;

// Counts live instances, so a test can prove a frame's locals were destroyed exactly once.
struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  Counted(const Counted&) { ++alive; }
  ~Counted() { --alive; }
};

// Captures the log and keeps expected error lines off the console.
class QuietLogCapture : public LogCapture {
 public:
  QuietLogCapture() { Log::SetConsoleEnabled(false); }
  ~QuietLogCapture() { Log::SetConsoleEnabled(true); }
};

class AsyncTest : public ::testing::Test {
 protected:
  AsyncTest() { Counted::alive = 0; }
  ~AsyncTest() override {
    runtime.reset();
    EXPECT_EQ(Counted::alive, 0) << "a coroutine frame outlived the Runtime";
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.RunFrame();
  }

  // For work that finishes on another thread: steps frames until `done` holds or a generous
  // real-time bound passes (a guard against hanging, not a measure of speed).
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine.RunFrame();
      std::this_thread::yield();
    }
    return true;
  }

  static platform::app::EngineConfig MakeConfig() {
    platform::app::EngineConfig config;
    config.fixedFrameSeconds = kFrameSeconds;
    return config;
  }

  std::shared_ptr<platform::app::ManualClock> clock = std::make_shared<platform::app::ManualClock>();
  platform::app::Engine engine{clock, MakeConfig()};
  std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(engine);
};

}  // namespace platform::async::testing
