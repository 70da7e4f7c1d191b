/*
 * Copies the root list without roots under destruction, so callers may change the hierarchy while
 * walking the result.
 */
#include "platform/scene/scene.h"

#include "platform/scene/game_object.h"

namespace platform::scene {

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> result;
  result.reserve(_roots.size());
  for (GameObject* root : _roots) {
    if (!root->IsDestroyed()) result.push_back(root);
  }
  return result;
}

}  // namespace platform::scene
