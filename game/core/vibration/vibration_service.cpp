/*
 * Hands each haptic to the library's Play; the call without a type goes through the typed
 * overload, so both share one path.
 */
#include "game/core/vibration/vibration_service.h"

#include "game/core/class_extensions.h"

namespace game {

VibrationService::VibrationService(std::shared_ptr<platform::haptics::Haptics> haptics)
    : _haptics(ClassExtensions::ThrowIfNull(haptics)) {}

void VibrationService::Vibrate() { Vibrate(platform::haptics::HapticType::HeavyImpact); }

void VibrationService::Vibrate(platform::haptics::HapticType type) { _haptics->Play(type); }

}  // namespace game
