// SystemFacts over small fixture trees laid out as /proc/meminfo and /sys/class/power_supply are.
#include "platform/app/system_facts.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace platform::app {
namespace {

namespace fs = std::filesystem;

// One power supply: its files by name, each written with the kernel's trailing newline.
using Supply = std::map<std::string, std::string>;

// Each test gets a fresh temporary folder, so the files written by one cannot be read by another.
class SystemFactsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "hideaway-facts-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X characters in place, which is why the pattern
    // is a modifiable string and the folder is read from it afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path MemInfo(const std::string& text) {
    const fs::path file = folder / "meminfo";
    // The stream is a temporary, closed at the end of the statement, so the text is on file before
    // the path is handed out. Opening it again truncates, so each case replaces the one before.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  fs::path PowerSupplies(const std::map<std::string, Supply>& supplies) {
    const fs::path root = folder / "power_supply";
    // The root is made even for an empty map, which keeps "no supplies" apart from "no such
    // directory"; both are tested.
    fs::create_directories(root);
    for (const auto& [name, files] : supplies) {
      fs::create_directories(root / name);
      for (const auto& [file, text] : files) std::ofstream(root / name / file, std::ios::binary) << text << "\n";
    }
    return root;
  }

  fs::path folder;
};

TEST_F(SystemFactsTest, AvailableMemoryIsTheMemAvailableLineInBytes) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<int64_t> bytes;
  };
  // A kB here is 1024 bytes, so 2048 kB is 2097152. The count is made int64_t before multiplying
  // because 19894092 * 1024 does not fit in 32 bits. Unreadable or negative values give no answer
  // rather than zero.
  const Case cases[] = {
      {"a kernel's file", "MemTotal:       32594440 kB\nMemFree:         1204224 kB\nMemAvailable:   19894092 kB\n"
                          "Buffers:          912340 kB\n", int64_t{19894092} * 1024},
      {"the line last, without a newline", "MemTotal: 100 kB\nMemAvailable: 2048 kB", int64_t{2048} * 1024},
      {"a value without a unit is bytes", "MemAvailable: 4096\n", int64_t{4096}},
      {"an old kernel without the line", "MemTotal: 100 kB\nMemFree: 50 kB\n", std::nullopt},
      {"a damaged value", "MemAvailable: lots kB\n", std::nullopt},
      {"a negative value", "MemAvailable: -5 kB\n", std::nullopt},
      {"an empty file", "", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemFacts::AvailableMemoryBytes(MemInfo(c.text)), c.bytes) << c.name;
  }
  EXPECT_EQ(SystemFacts::AvailableMemoryBytes(folder / "missing"), std::nullopt);
}

TEST_F(SystemFactsTest, TheBatteryLevelComesFromTheMachinesBatteriesOnly) {
  const Supply mains = {{"type", "Mains"}, {"online", "1"}};
  struct Case {
    const char* name;
    std::map<std::string, Supply> supplies;
    std::optional<float> level;
  };
  // Levels are fractions of one: capacities 100 and 50 average to 0.75, and 1000 of 4000 charge is
  // 0.25. An empty battery is a real 0.0, while one taken out gives no value. In the last case the
  // capacity is not a number and the full counter is zero, so there is nothing to divide by.
  const Case cases[] = {
      {"a laptop on mains", {{"AC", mains}, {"BAT0", {{"type", "Battery"}, {"capacity", "87"}}}}, 0.87f},
      {"a desktop", {{"AC", mains}}, std::nullopt},
      {"nothing at all", {}, std::nullopt},
      {"two batteries give their mean",
       {{"BAT0", {{"type", "Battery"}, {"capacity", "100"}}}, {"BAT1", {{"type", "Battery"}, {"capacity", "50"}}}},
       0.75f},
      {"a wireless mouse is not the machine",
       {{"hidpp_battery_0", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "10"}}}}, std::nullopt},
      {"a battery taken out", {{"BAT1", {{"type", "Battery"}, {"present", "0"}, {"capacity", "0"}}}}, std::nullopt},
      {"energy counters without a capacity",
       {{"BAT0", {{"type", "Battery"}, {"energy_now", "30000000"}, {"energy_full", "40000000"}}}}, 0.75f},
      {"charge counters without a capacity",
       {{"BAT0", {{"type", "Battery"}, {"charge_now", "1000"}, {"charge_full", "4000"}}}}, 0.25f},
      {"an empty battery reads zero", {{"BAT0", {{"type", "Battery"}, {"capacity", "0"}}}}, 0.0f},
      {"firmware over a hundred percent is held at one", {{"BAT0", {{"type", "Battery"}, {"capacity", "104"}}}}, 1.0f},
      {"a battery with nothing readable",
       {{"BAT0", {{"type", "Battery"}, {"capacity", "unknown"}, {"energy_now", "5"}, {"energy_full", "0"}}}},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // PowerSupplies only adds files, so the previous tree has to go first; otherwise the laptop's
    // BAT0 would still be there for the desktop case and give 0.87.
    fs::remove_all(folder / "power_supply");
    const std::optional<float> level = SystemFacts::BatteryLevel(PowerSupplies(c.supplies));
    // Ends the test when only one side has a value, so the comparison below never dereferences an
    // empty expectation.
    ASSERT_EQ(level.has_value(), c.level.has_value());
    if (level) {
      EXPECT_FLOAT_EQ(*level, *c.level);
    }
  }
  EXPECT_EQ(SystemFacts::BatteryLevel(folder / "missing"), std::nullopt);
}

}  // namespace
}  // namespace platform::app
