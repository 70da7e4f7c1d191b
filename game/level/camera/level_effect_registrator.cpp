/*
 * Runs one lifecycle step over a local copy of the registered effects, in list order.
 */
#include "game/level/camera/level_effect_registrator.h"

namespace game {

void LevelEffectRegistrator::Start() {
  const std::vector<std::shared_ptr<ILevelEffect>> effects = Registers();
  for (const auto& effect : effects) effect->Start();
}

void LevelEffectRegistrator::Complete() {
  const std::vector<std::shared_ptr<ILevelEffect>> effects = Registers();
  for (const auto& effect : effects) effect->Stop();
}

void LevelEffectRegistrator::Dispose() {
  const std::vector<std::shared_ptr<ILevelEffect>> effects = Registers();
  for (const auto& effect : effects) effect->Dispose();
  // The local copy still owns the effects here, so clearing the list destroys none before it is
  // empty.
  MutableRegisters().clear();
}

}  // namespace game
