/*
 * Checks how EngineLogService turns a message, its tags and an optional log type into one platform
 * log line. Each case opens a LogCapture before it logs, then reads the level and text back from
 * it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "game/core/log_service.h"
#include "platform/app/log.h"

namespace game {
namespace {

TEST(EngineLogService, WritesEachTagInBracketsFollowedByABlankThenTheMessage) {
  EngineLogService service;
  platform::LogCapture logs;
  service.Log("Adapter initialized", "SDKIntegrator", "Ads");
  service.Log("plain");
  service.Log("one", std::string("Tag"));
  EXPECT_EQ(logs.Texts(platform::LogLevel::Info),
            (std::vector<std::string>{"[SDKIntegrator] [Ads] Adapter initialized", "plain", "[Tag] one"}));
}

TEST(EngineLogService, TheLogTypeChoosesTheLevelAndAssertionWritesNothing) {
  struct Case {
    LogType type;
    std::optional<platform::LogLevel> level;
  };
  for (const auto& c : {Case{LogType::Common, platform::LogLevel::Info}, Case{LogType::Warning, platform::LogLevel::Warning},
                        Case{LogType::Error, platform::LogLevel::Error}, Case{LogType::Assertion, std::nullopt}}) {
    // A fresh capture for each type keeps Lines()[0] the line of that case alone.
    EngineLogService service;
    platform::LogCapture logs;
    service.Log("message", c.type, "T");
    if (c.level) {
      ASSERT_EQ(logs.Lines().size(), 1u);
      EXPECT_EQ(logs.Lines()[0].level, *c.level);
      EXPECT_EQ(logs.Lines()[0].text, "[T] message");
    } else {
      EXPECT_TRUE(logs.Lines().empty());
    }
  }
  EngineLogService service;
  // A value cast from outside the four types above must throw, not fall back to some level.
  EXPECT_THROW(service.Log("message", static_cast<LogType>(9), "T"), std::out_of_range);
}

}  // namespace
}  // namespace game
