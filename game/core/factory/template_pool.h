#pragma once
// TemplatePool: a memory pool of copies of one object template. It makes its initial size of copies
// at once, inactive; Spawn() hands out an idle copy, activated, and makes a new one when none is
// idle (no maximum: the pool grows as far as it is asked to); Despawn() deactivates a copy and keeps
// it for the next Spawn. Short-lived effects take their objects from such pools and give them back
// when their animation ends.
//
//   TemplatePool pool(createManager, shineTemplate, 4, &effectsRoot.transform());
//   GameObject& shine = pool.Spawn();           // active; IPoolable::OnSpawned on its root
//   ...
//   pool.Despawn(shine);                        // inactive again, back under the pool's parent
//
// Typed use: TemplateMemoryPool<T> (template_memory_pool.h) hands out the root component T.
//
// Rules:
// - Copies are made through the CreateManager, so their components get their injections.
// - A spawned copy may be moved anywhere; Despawn puts it back under the pool's parent.
// - Despawning a copy this pool did not spawn, or one already idle, throws InvalidOperationException.
// - A copy destroyed by someone else is dropped from the pool; the pool makes new ones as needed.
// - Spawning after the pool's parent was destroyed throws InvalidOperationException.
// - Destroying the pool leaves its copies in the scene; Clear() destroys them.
// Main thread only.
#include <memory>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "platform/base/ref.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"

namespace game {

class TemplatePool {
 public:
  TemplatePool(std::shared_ptr<CreateManager> createManager, std::shared_ptr<const platform::scene::SceneTemplate> source,
               int initialSize, platform::scene::Transform* parent = nullptr);
  TemplatePool(const TemplatePool&) = delete;
  TemplatePool& operator=(const TemplatePool&) = delete;

  platform::scene::GameObject& Spawn();
  void Despawn(platform::scene::GameObject& copy);
  // Destroys every copy, spawned or idle.
  void Clear();

  int InitialSize() const { return _initialSize; }
  int NumTotal() const;
  int NumActive() const;
  int NumInactive() const { return NumTotal() - NumActive(); }
  const platform::scene::SceneTemplate& Template() const { return *_source; }
  // One live copy, spawned or idle; null when there is none.
  platform::scene::GameObject* AnyCopy() const;

 private:
  struct Copy {
    platform::Ref<platform::scene::GameObject> object;
    bool spawned = false;
  };

  Copy& Grow();
  void Prune();
  static void Notify(platform::scene::GameObject& copy, bool spawned);

  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<const platform::scene::SceneTemplate> _source;
  int _initialSize;
  bool _hasParent;
  platform::Ref<platform::scene::Transform> _parent;
  std::vector<Copy> _copies;
};

}  // namespace game
