/*
 * Device facts are read first with no engine alive and then through a running engine whose screen
 * and system text the test controls. The first case can only pin fixed defaults and plausible
 * ranges, because memory and battery come from the machine running the test. The second changes
 * the screen size on one engine and reads again after each change.
 */
#include "game/core/utils/device_info.h"

#include <gtest/gtest.h>

#include "game/core/utils/enum_names.h"
#include "platform/app/clock.h"
#include "platform/app/engine.h"

namespace game {
namespace {

TEST(DeviceInfo, TheOperatingSystemTextIsCutBeforeItsFirstSlash) {
  struct Case {
    const char* description;
    const char* cut;
  };
  // Only the text before the first slash survives, so "a/b/c" gives "a" and not "a/b". With no
  // slash the whole text is kept.
  const Case cases[] = {
      {"Android OS 14 / API-34 (UP1A.231005.007)", "Android OS 14 "},  // the blank before the slash stays
      {"Linux", "Linux"},
      {"a/b/c", "a"},
      {"/leading", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviceInfo::CutOperatingSystem(c.description), c.cut);
}

TEST(DeviceInfo, WithoutAnEngineTheDesktopDefaultsAreUsed) {
  // The defaults apply only while no engine is current, so an engine left alive by another test
  // must stop this one here.
  ASSERT_EQ(platform::app::Engine::Current(), nullptr);
  EXPECT_EQ(DeviceInfo::GetResolution(), "960:540");
  EXPECT_EQ(DeviceInfo::GetOrientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(DeviceInfo::GetOC(), "Linux");
  EXPECT_GT(DeviceInfo::GetRAM(), 0);
  EXPECT_GT(DeviceInfo::GetAvailableReservedMegabytes(), 0) << "every Linux kernel the game runs on has MemAvailable";
  EXPECT_LE(DeviceInfo::GetAvailableReservedMegabytes(), DeviceInfo::GetRAM());
  const float battery = DeviceInfo::GetBatteryLevel();
  // A machine without a readable battery reports the marker value, otherwise the level is a
  // fraction from 0 to 1.
  EXPECT_TRUE(battery == DeviceInfo::kUnknownBatteryLevel || (battery >= 0.0f && battery <= 1.0f)) << battery;
}

TEST(DeviceInfo, TheRunningEnginesScreenAndSystemAreRead) {
  platform::app::EngineConfig config;
  config.device.operatingSystem = "Android OS 14 / API-34";
  platform::app::Engine engine(std::make_shared<platform::app::ManualClock>(), config);
  struct Case {
    int width;
    int height;
    const char* resolution;
    ScreenOrientation orientation;
  };
  // The height comes first in the text, so 1080 wide and 2400 high reads "2400:1080". A square
  // screen counts as portrait, so landscape needs a width greater than the height.
  const Case cases[] = {
      {1080, 2400, "2400:1080", ScreenOrientation::Portrait},
      {2400, 1080, "1080:2400", ScreenOrientation::LandscapeLeft},
      {1000, 1000, "1000:1000", ScreenOrientation::Portrait},
  };
  for (const auto& c : cases) {
    engine.SetScreenSize(c.width, c.height);
    EXPECT_EQ(DeviceInfo::GetResolution(), c.resolution);
    EXPECT_EQ(DeviceInfo::GetOrientation(), c.orientation);
  }
  // The last row, 1000 x 1000, is still the screen size here.
  EXPECT_EQ(EnumText(DeviceInfo::GetOrientation()), "Portrait");
  EXPECT_EQ(DeviceInfo::GetOC(), "Android OS 14 ");
  // The system text names Android, yet this stays false, so the configured text does not decide
  // the platform.
  EXPECT_FALSE(DeviceInfo::IsAndroid());
  EXPECT_FALSE(DeviceInfo::ANDROID().has_value());
  EXPECT_EQ(DeviceInfo::GetApiLevel(), "-");
}

}  // namespace
}  // namespace game
