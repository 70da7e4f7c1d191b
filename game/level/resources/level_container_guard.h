#pragma once
// LevelContainerGuard: destroys a level's container object unless the build got through, so that a
// failed build (a throw or a cancelled load) leaves nothing of the half-built level in the scene.
//
//   LevelContainerGuard guard(&container.gameObject());
//   ...                          // anything here may throw
//   guard.Release();             // the build got through: the container stays
//
// The guard watches the container through a Ref, so a container already gone is left alone.
// Scoped to one build; neither copied nor moved. Main thread only.
#include "platform/base/ref.h"

namespace platform::scene {
class GameObject;
}

namespace game {

class LevelContainerGuard {
 public:
  explicit LevelContainerGuard(platform::Ref<platform::scene::GameObject> container) : _container(container) {}
  LevelContainerGuard(const LevelContainerGuard&) = delete;
  LevelContainerGuard& operator=(const LevelContainerGuard&) = delete;
  ~LevelContainerGuard();

  void Release() { _armed = false; }

 private:
  platform::Ref<platform::scene::GameObject> _container;
  bool _armed = true;
};

}  // namespace game
