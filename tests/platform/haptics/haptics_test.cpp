/*
 * Plays haptics and checks the two traces each one leaves: an Info line in the log, read through
 * LogCapture, and an entry with type and frame in PlayedLog. That record is bounded and drops its
 * oldest entries, while PlayedCount keeps the full total until ClearPlayedLog resets both.
 */
#include "platform/haptics/haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"

namespace platform::haptics {
namespace {

TEST(Haptics, EveryTypeIsLoggedByNameAndRecordedInOrder) {
  const std::vector<std::pair<HapticType, std::string>> types = {
      {HapticType::Selection, "Selection"},     {HapticType::Success, "Success"},
      {HapticType::Warning, "Warning"},         {HapticType::Failure, "Failure"},
      {HapticType::LightImpact, "LightImpact"}, {HapticType::MediumImpact, "MediumImpact"},
      {HapticType::HeavyImpact, "HeavyImpact"}, {HapticType::RigidImpact, "RigidImpact"},
      {HapticType::SoftImpact, "SoftImpact"},
  };
  Haptics haptics;
  // The capture has to exist before the first Play to see its line.
  LogCapture log;
  for (const auto& [type, name] : types) haptics.Play(type);

  std::vector<std::string> expectedLines;
  for (const auto& [type, name] : types) expectedLines.push_back("[Haptics] " + name);
  EXPECT_EQ(log.Texts(LogLevel::Info), expectedLines);
  ASSERT_EQ(haptics.PlayedLog().size(), types.size());
  for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(haptics.PlayedLog()[i].type, types[i].first);
  EXPECT_FALSE(haptics.HasMotor());
}

// Haptics is never handed the engine, yet its entries carry the engine's frame number: 1 after one
// frame, 3 after two more.
TEST(Haptics, RecordsTheFrameEachHapticPlayedOnAndClears) {
  app::Engine engine(std::make_shared<app::ManualClock>(), app::EngineConfig{});
  Haptics haptics;
  engine.RunFrame();
  haptics.Play(HapticType::HeavyImpact);
  engine.RunFrame();
  engine.RunFrame();
  haptics.Play(HapticType::Selection);

  ASSERT_EQ(haptics.PlayedLog().size(), 2u);
  EXPECT_EQ(haptics.PlayedLog()[0].frame, 1);
  EXPECT_EQ(haptics.PlayedLog()[1].frame, 3);
  haptics.ClearPlayedLog();
  EXPECT_TRUE(haptics.PlayedLog().empty());
}

TEST(Haptics, ALongRunKeepsOnlyTheLatestHapticsButCountsThemAll) {
  Haptics haptics;
  LogCapture log;
  // Over three times the capacity, plus five so that the total isn't a whole multiple of it.
  const size_t played = Haptics::kPlayedLogCapacity * 3 + 5;
  for (size_t i = 0; i < played; ++i) {
    // Only the last haptic is a Success. Finding it at the back and a HeavyImpact at the front
    // shows that the newest entry is kept and the order runs from oldest to newest.
    haptics.Play(i + 1 == played ? HapticType::Success : HapticType::HeavyImpact);
  }
  EXPECT_EQ(haptics.PlayedLog().size(), Haptics::kPlayedLogCapacity);
  EXPECT_EQ(haptics.PlayedCount(), static_cast<int64_t>(played));
  EXPECT_EQ(haptics.PlayedLog().back().type, HapticType::Success);
  EXPECT_EQ(haptics.PlayedLog().front().type, HapticType::HeavyImpact);

  haptics.ClearPlayedLog();
  EXPECT_EQ(haptics.PlayedCount(), 0);
}

TEST(Haptics, ValueOutsideTheEnumIsNamedUnknown) { EXPECT_EQ(HapticTypeName(static_cast<HapticType>(99)), "Unknown"); }

}  // namespace
}  // namespace platform::haptics
