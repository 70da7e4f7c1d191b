#pragma once
// AwakeBatch: holds back Awake and OnEnable of every component attached while it is open, so a whole
// tree can be built (objects, components, their fields and their injected collaborators) before any
// of its hooks runs. Template instantiation opens one; game code rarely needs it directly.
//
//   AwakeBatch batch(World::Current());
//   GameObject& dialog = GameObject::Create("Dialog");
//   auto& view = dialog.AddComponent<DialogView>();   // no Awake yet
//   view.SetTitleNode(...);                           // fields first
//   batch.Commit();                                   // Awake, then OnEnable, per component in attach order
//
// Rules:
// - Batches nest: only the end of the outermost one wakes the held-back components. Components
//   attached from a hook that runs during that wake-up are handled as usual (or by their own batch).
// - A held-back component gets no OnEnable, OnDisable, Start or OnDestroy before its Awake: activating
//   or deactivating objects inside the batch is fine. One destroyed before the batch ends never wakes
//   and gets no hooks at all.
// - Nothing is freed while a batch is open (FlushDestroyed waits for it), so a batch must not span frames.
// - Commit() may throw what a hook threw under HookErrorPolicy::Rethrow, after waking the rest. The
//   destructor ends a batch that was not committed (the error path) and logs instead of throwing.
#include "platform/scene/world.h"

namespace platform::scene {

class AwakeBatch {
 public:
  explicit AwakeBatch(World& world);
  ~AwakeBatch();
  AwakeBatch(const AwakeBatch&) = delete;
  AwakeBatch& operator=(const AwakeBatch&) = delete;

  void Commit();

 private:
  World& _world;
  bool _open = true;
};

}  // namespace platform::scene
