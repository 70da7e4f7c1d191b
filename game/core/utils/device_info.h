#pragma once
// DeviceInfo: the device facts the technical start-up events report.
//
//   DeviceInfo::GetOC()            // "Linux"; an OS text "Android OS 14 / API-34" gives "Android OS 14 "
//   DeviceInfo::GetApiLevel()      // "-" unless the Android version facts exist
//   DeviceInfo::GetResolution()    // height ":" width in pixels: "2400:1080" on a 1080 x 2400 portrait screen
//   DeviceInfo::GetOrientation()   // ScreenOrientation::Portrait (EnumText gives "Portrait")
//   DeviceInfo::GetRAM()           // system memory in megabytes
//
// Screen and operating system come from the running engine's device (platform::app::DeviceInfo);
// without an engine, from that struct's desktop defaults. Every call reads them again.
// ANDROID() is the Android build facts, made once at first use on Android; this build has no bridge
// to the Android platform classes, so it stays absent and GetApiLevel() gives "-".
// Two engine facts the technical events also report sit here as well: the memory available to
// programs ("MemAvailable" of /proc/meminfo) and the battery level (the machine's batteries under
// /sys/class/power_supply), both read afresh on every call.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The engine's screen orientation values.
enum class ScreenOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
};

class DeviceInfo {
 public:
  // What the Android build class reports; only SDK_INT is used.
  struct AndroidVersion {
    int32_t SDK_INT = 0;
  };

  static const std::optional<AndroidVersion>& ANDROID();

  static bool IsAndroid();
  static std::string GetResolution();
  static ScreenOrientation GetOrientation();
  static std::string GetOC();
  static std::string GetApiLevel();
  static int32_t GetRAM();

  // The OS description cut before its first "/", the blank before it included; whole without one.
  static std::string CutOperatingSystem(std::string_view description);
  // A level the machine does not report: no battery, or none that can be read.
  static constexpr float kUnknownBatteryLevel = -1.0f;

  // The available memory: bytes shifted right by 10, then divided by 1024; 0 when unreadable.
  static int64_t GetAvailableReservedMegabytes();
  // 0 to 1; kUnknownBatteryLevel on a machine without a battery.
  static float GetBatteryLevel();
};

}  // namespace game
