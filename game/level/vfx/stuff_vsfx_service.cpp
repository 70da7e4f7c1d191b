/*
 * Turns a tap on a stuff item into feedback by pairing a shared service with the item's own
 * animation. Collecting vibrates first, denying shakes through PlayShakeStuff, and in both cases
 * the item then plays its colour change.
 */
#include "game/level/vfx/stuff_vsfx_service.h"

#include "game/core/class_extensions.h"
#include "game/level/items/level_stuff_item.h"
#include "platform/scene/transform.h"

namespace game {

StuffVSFXService::StuffVSFXService(std::shared_ptr<ShakeVFXService> shakeVFXService,
                                   std::shared_ptr<VibrationManager> vibrationManager)
    : _shakeVFXService(ClassExtensions::ThrowIfNull(shakeVFXService)),
      _vibrationManager(ClassExtensions::ThrowIfNull(vibrationManager)) {}

void StuffVSFXService::PlayCollectStuff(LevelStuffItem& item, platform::Color color) {
  // Null only in a subclass built through the protected constructor; the public one throws on
  // null.
  if (_vibrationManager) _vibrationManager->Vibrate();
  item.DoCollect(color);
}

void StuffVSFXService::PlayDenyStuff(LevelStuffItem& item, platform::Color color) {
  PlayShakeStuff(item);
  item.DoDeny(color);
}

void StuffVSFXService::PlayShakeStuff(LevelStuffItem& item) {
  if (_shakeVFXService) _shakeVFXService->ShakeTransform(item.transform(), /*isWorld=*/true, /*useVibration=*/true);
}

}  // namespace game
