#pragma once
// LevelEffectRegistrator: the level's effects, started, stopped and disposed together.
//
//   LevelEffectRegistrator effects;
//   effects.Registrate(std::make_shared<LevelRegularDragEffect>(drag, group));
//   effects.Start();       // level started: Start of each, in registration order
//   effects.Complete();    // win animation: Stop of each
//   effects.Dispose();     // Dispose of each, then the list is emptied (no removal events)
//
// An effect that registers or removes effects from inside Start, Stop or Dispose changes the next
// call, not the running one: each call walks a copy of the list. Main thread only.
#include <memory>

#include "game/core/containers/registrator.h"
#include "game/level/camera/i_level_effect.h"

namespace game {

class LevelEffectRegistrator : public Registrator<std::shared_ptr<ILevelEffect>> {
 public:
  void Start();
  void Complete();
  void Dispose();
};

}  // namespace game
