/*
 * Checks that lines written through the static Log functions reach the registered sinks and the
 * recent-lines history, whatever the console is set to show. Nearly every test opens a LogCapture,
 * logs, and then asks the capture by level, substring or count. The console switch and level
 * belong to Log itself and outlast a test, so the fixture turns the console off beforehand and
 * resets both afterwards. The last tests cover sinks that log themselves and captures that come
 * and go while other threads write.
 */
#include "platform/app/log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::Log;
using platform::LogCapture;
using platform::LogLevel;

// The lines these tests write are expected, so they stay off stderr.
class LogTest : public testing::Test {
 protected:
  void SetUp() override { Log::SetConsoleEnabled(false); }
  // Runs even when an assertion ends the test early, so the Error level set by one test can't leak
  // into the next.
  void TearDown() override {
    Log::SetConsoleLevel(LogLevel::Info);
    Log::SetConsoleEnabled(true);
  }
};

TEST_F(LogTest, CaptureSeesEveryLineWithItsLevel) {
  LogCapture capture;
  Log::Info("[Tag] first");
  Log::Warning("[Tag] second");
  Log::Error("[Tag] third");
  Log::Write(LogLevel::Warning, "[Other] fourth");

  // An ASSERT, because the indexing below would read past the end if fewer lines had arrived.
  ASSERT_EQ(capture.Lines().size(), 4u);
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::Info);
  EXPECT_EQ(capture.Lines()[0].text, "[Tag] first");
  EXPECT_EQ(capture.Lines()[2].level, LogLevel::Error);
  EXPECT_EQ(capture.Texts(LogLevel::Warning), (std::vector<std::string>{"[Tag] second", "[Other] fourth"}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "third"));
  EXPECT_FALSE(capture.Contains(LogLevel::Info, "third"));
  EXPECT_TRUE(capture.Contains("fourth"));
  EXPECT_FALSE(capture.Contains("fifth"));
  // Counts by substring: three lines carry "[Tag]" and the fourth carries "[Other]".
  EXPECT_EQ(capture.Count("[Tag]"), 3u);

  capture.Clear();
  EXPECT_TRUE(capture.Lines().empty());
  Log::Info("after clear");
  EXPECT_EQ(capture.Count("after clear"), 1u);
}

TEST_F(LogTest, CaptureSeesOnlyLinesWrittenWhileItLives) {
  Log::Info("before");
  auto outer = std::make_unique<LogCapture>();
  {
    LogCapture inner;
    Log::Info("during");
    EXPECT_EQ(inner.Lines().size(), 1u);
  }
  Log::Info("after inner");
  EXPECT_FALSE(outer->Contains("before"));
  // The nested captures both got "during"; "after inner" makes two, which shows that ending the
  // inner one left the outer one attached.
  EXPECT_EQ(outer->Lines().size(), 2u);
  outer.reset();
  Log::Info("after both");  // no sink is left pointing at a dead capture
}

TEST_F(LogTest, LinesBelowTheConsoleLevelStillReachCaptures) {
  // SetUp switched the console off; with it back on, the level alone holds these two lines back.
  Log::SetConsoleEnabled(true);
  Log::SetConsoleLevel(LogLevel::Error);
  LogCapture capture;
  Log::Info("quiet info");
  Log::Warning("quiet warning");
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "quiet info"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "quiet warning"));
}

TEST_F(LogTest, RecentLinesKeepTheLastFiftyInOrder) {
  for (int i = 0; i < 60; ++i) Log::Write(i % 2 ? LogLevel::Warning : LogLevel::Info, "recent " + std::to_string(i));
  const auto recent = Log::RecentLines();
  ASSERT_EQ(recent.size(), Log::kRecentLines);
  ASSERT_EQ(Log::kRecentLines, 50u);
  for (size_t k = 0; k < recent.size(); ++k) {
    const int i = static_cast<int>(k) + 10;
    EXPECT_EQ(recent[k].text, "recent " + std::to_string(i));
    EXPECT_EQ(recent[k].level, i % 2 ? LogLevel::Warning : LogLevel::Info);
  }
}

TEST_F(LogTest, ASinkMayLogWithoutDeadlock) {
  LogCapture capture;
  bool echoed = false;
  const int sink = Log::AddSink([&](const platform::LogLine& line) {
    // The sink is called again for its own "pong"; without this test it would log from inside
    // itself without end.
    if (echoed || line.text != "[Echo] ping") return;
    echoed = true;
    Log::Info("[Echo] pong");
  });
  Log::Info("[Echo] ping");
  // The lambda refers to the local `echoed`, so it must be detached before the test returns.
  Log::RemoveSink(sink);
  EXPECT_TRUE(capture.Contains("[Echo] pong"));
}

TEST_F(LogTest, LinesFromWorkersAllArrive) {
  LogCapture capture;
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w) {
    workers.emplace_back([w] {
      for (int i = 0; i < 100; ++i) Log::Info("[Worker] " + std::to_string(w));
    });
  }
  // Joining first means the count sees all 4 x 100 lines.
  for (auto& t : workers) t.join();
  EXPECT_EQ(capture.Count("[Worker]"), 400u);
}

TEST_F(LogTest, ACaptureMayEndWhileAWorkerIsLogging) {
  // A worker can hold a copy of a capture's sink after the capture is destroyed; ASan reports it if the
  // sink still points into the dead capture.
  std::atomic<bool> stop{false};
  std::thread worker([&] {
    while (!stop.load()) Log::Info("[Worker] busy");
  });
  for (int i = 0; i < 300; ++i) {
    LogCapture capture;
    Log::Info("[Main] tick");
  }
  stop.store(true);
  worker.join();
}

}  // namespace
