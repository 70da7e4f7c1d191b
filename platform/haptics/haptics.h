#pragma once
// Haptics: the vibration motor of a phone. The desktop has none, so every haptic is written to a
// log that tests read and to the engine log as "[Haptics] HeavyImpact".
//
//   auto haptics = std::make_shared<platform::haptics::Haptics>();
//   haptics->Play(HapticType::HeavyImpact);
//   haptics->PlayedLog().back().type;   // HapticType::HeavyImpact
//   haptics->PlayedCount();              // every haptic of the run, also those the log dropped
//
// Implemented:
//   [x] every haptic type, with the library's default strength for each
//   [x] a log of the last kPlayedLogCapacity haptics, with the frame each was played on, and a
//       count of all; the log is bounded since every tap and find of a long run plays one
//   [ ] a motor: desktop builds have none (HasMotor() is false), so nothing is felt
//
// An instance is plain state with no engine hooks; main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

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

  static constexpr size_t kPlayedLogCapacity = 64;

  // The most recent haptics, oldest first.
  const std::deque<HapticRecord>& PlayedLog() const { return _played; }
  int64_t PlayedCount() const { return _playedCount; }
  void ClearPlayedLog() {
    _played.clear();
    _playedCount = 0;
  }

 private:
  std::deque<HapticRecord> _played;
  int64_t _playedCount = 0;
};

}  // namespace platform::haptics
