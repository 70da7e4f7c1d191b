/*
 * Turns one find into a shine, a sound and a vibration by passing item and model data to three
 * services.
 */
#include "game/level/vfx/regular_vsfx_service.h"

#include "game/core/class_extensions.h"
#include "game/level/items/level_item.h"
#include "game/level/play/level_regular_model.h"
#include "platform/scene/transform.h"

namespace game {

RegularVSFXService::RegularVSFXService(std::shared_ptr<ShineVFXService> shineVFXService,
                                       std::shared_ptr<AudioSFXService> audioSfxService,
                                       std::shared_ptr<VibrationManager> vibrationManager)
    : _shineVFXService(ClassExtensions::ThrowIfNull(shineVFXService)),
      _audioSfxService(ClassExtensions::ThrowIfNull(audioSfxService)),
      _vibrationManager(ClassExtensions::ThrowIfNull(vibrationManager)) {}

void RegularVSFXService::PlayCollectRegular(LevelItem& item, const LevelRegularModel& model) {
  // This one check covers all three services: the public constructor rejects a null for each, and
  // the protected one leaves them all null.
  if (!_shineVFXService) return;
  const platform::Vector3 world = item.transform().Position();
  // In a mirrored level, an item at x 4 with center.x 0.5 gets its shine at 3.5, not 4.5.
  const float centerX = model.LevelConfig().IsXReflected ? -item.center.x : item.center.x;
  _shineVFXService->PlayShineVFX({world.x + centerX, world.y + item.center.y, 0.0f}, item.scaleFactor);
  // The played clip is stored as the last sound, so the next find can pass it in to be avoided.
  _audioSfxService->SetLastSound(_audioSfxService->PlaySFX(model.LevelTypeSettings().Clips, _audioSfxService->LastSound()));
  _vibrationManager->Vibrate();
}

}  // namespace game
