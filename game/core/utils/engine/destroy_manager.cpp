/*
 * Forwards to the scene's Destroy, qualified so it doesn't call itself.
 */
#include "game/core/utils/engine/destroy_manager.h"

namespace game {

void DestroyManager::Destroy(platform::scene::GameObject& object) { platform::scene::Destroy(object); }

}  // namespace game
