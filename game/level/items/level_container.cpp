/*
 * Binds the two layer parents by child name at Awake, leaving a handle already set untouched.
 */
#include "game/level/items/level_container.h"

#include "platform/scene/transform.h"

namespace game {

void LevelContainer::Awake() {
  if (!ContainerBackground) ContainerBackground = transform().Find(kBackgroundName);
  if (!ContainerForeground) ContainerForeground = transform().Find(kForegroundName);
}

}  // namespace game
