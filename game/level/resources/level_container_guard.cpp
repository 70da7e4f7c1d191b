/*
 * Destroys the container on scope exit if still armed and alive.
 */
#include "game/level/resources/level_container_guard.h"

#include "platform/scene/game_object.h"

namespace game {

LevelContainerGuard::~LevelContainerGuard() {
  if (_armed && _container) platform::scene::Destroy(*_container);
}

}  // namespace game
