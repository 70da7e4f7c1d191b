#pragma once
// Haptics: the vibration motor of a phone. The desktop has none, so every haptic is written to a
// log that tests read and to the engine log as "[Haptics] HeavyImpact".
//
//   auto haptics = std::make_shared<platform::haptics::Haptics>();
//   haptics->Play(HapticType::HeavyImpact);
//   haptics->PlayedLog().back().type;   // HapticType::HeavyImpact
//
// Implemented:
//   [x] every haptic type, with the library's default strength for each
//   [x] a log of what was played, with the frame it was played on
//   [ ] a motor: desktop builds have none (HasMotor() is false), so nothing is felt
//
// An instance is plain state with no engine hooks; main thread only.
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::haptics {

enum class HapticType {
  Selection,  // a light tick as a choice changes
  Success,    // a short rising double tap
  Warning,    // two taps of even strength
  Failure,    // three quick heavy taps
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,  // short and sharp
  SoftImpact,   // long and dull
};

// "HeavyImpact" for HapticType::HeavyImpact; "Unknown" for a value outside the enum.
std::string_view HapticTypeName(HapticType type);

struct HapticRecord {
  HapticType type = HapticType::Selection;
  int64_t frame = 0;  // app::Time::FrameCount() when it played
};

class Haptics {
 public:
  Haptics() = default;
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  void Play(HapticType type);
  bool HasMotor() const { return false; }

  const std::vector<HapticRecord>& PlayedLog() const { return _played; }
  void ClearPlayedLog() { _played.clear(); }

 private:
  std::vector<HapticRecord> _played;
};

}  // namespace platform::haptics
