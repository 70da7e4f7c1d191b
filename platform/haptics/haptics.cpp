/*
 * Turns a haptic request into a capped in-memory record stamped with the current frame, a running
 * count and a line in the engine log.
 */
#include "platform/haptics/haptics.h"

#include <string>

#include "platform/app/log.h"
#include "platform/app/time.h"

namespace platform::haptics {

std::string_view HapticTypeName(HapticType type) {
  switch (type) {
    case HapticType::Selection:
      return "Selection";
    case HapticType::Success:
      return "Success";
    case HapticType::Warning:
      return "Warning";
    case HapticType::Failure:
      return "Failure";
    case HapticType::LightImpact:
      return "LightImpact";
    case HapticType::MediumImpact:
      return "MediumImpact";
    case HapticType::HeavyImpact:
      return "HeavyImpact";
    case HapticType::RigidImpact:
      return "RigidImpact";
    case HapticType::SoftImpact:
      return "SoftImpact";
  }
  return "Unknown";
}

void Haptics::Play(HapticType type) {
  // Room is made before the push, so the deque stays within 64 records: the 65th haptic drops the
  // first, while _playedCount goes on to 65.
  if (_played.size() == kPlayedLogCapacity) _played.pop_front();
  _played.push_back(HapticRecord{type, platform::app::Time::FrameCount()});
  ++_playedCount;
  Log::Info("[Haptics] " + std::string(HapticTypeName(type)));
}

}  // namespace platform::haptics
