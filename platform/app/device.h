#pragma once
// Facts about the device the game runs on. Desktop values by default; the window updates the size.
#include <string>

namespace platform::app {

struct DeviceInfo {
  int screenWidth = 540;
  int screenHeight = 960;
  float dpi = 160.0f;
  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  std::string platform = "desktop";
  std::string systemLanguage = "English";
  std::string appVersion = "1.0.0";
  std::string appIdentifier = "com.hideaway.game";
};

}  // namespace platform::app
