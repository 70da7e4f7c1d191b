#pragma once
// PoolableMemoryPool<T>: a pool of template copies whose root carries T, a PoolableObject. It starts
// with its initial size of inactive copies, grows without limit, activates a copy on Spawn and
// deactivates it on Despawn (TemplatePool does the copying), and tells the copy about it.
//
//   PoolableMemoryPool<Splash> splashes(createManager, splashTemplate, 2, &vfxRoot.transform());
//   Splash& s = splashes.Spawn();    // s.Pool() == &splashes
//   s.DespawnIt();                   // the same as splashes.Despawn(s)
//
// Destroying the pool leaves its copies in the scene (Clear() destroys them) and clears the Pool of
// the ones still spawned. Main thread only.
#include <algorithm>
#include <memory>
#include <vector>

#include "game/core/factory/template_memory_pool.h"
#include "game/ui/kit/poolable_object.h"
#include "platform/base/exceptions.h"
#include "platform/base/ref.h"

namespace game {

template <typename T>
class PoolableMemoryPool final : public IMemoryPool {
  static_assert(std::is_base_of_v<PoolableObject, T>, "PoolableMemoryPool<T>: T must derive from PoolableObject");

 public:
  PoolableMemoryPool(std::shared_ptr<CreateManager> createManager,
                     std::shared_ptr<const platform::scene::SceneTemplate> source, int initialSize,
                     platform::scene::Transform* parent = nullptr)
      : _pool(std::move(createManager), std::move(source), initialSize, parent) {}
  ~PoolableMemoryPool() override {
    for (auto& item : _spawned) {
      if (auto* object = item.Get(); object && object->Pool() == this) object->OnDespawned();
    }
  }
  PoolableMemoryPool(const PoolableMemoryPool&) = delete;
  PoolableMemoryPool& operator=(const PoolableMemoryPool&) = delete;

  T& Spawn() {
    T& item = _pool.Spawn();
    _spawned.emplace_back(&item);
    item.OnSpawned(this);
    return item;
  }

  void Despawn(PoolableObject& item) override {
    auto* typed = dynamic_cast<T*>(&item);
    if (!typed) throw platform::InvalidOperationException("[PoolableMemoryPool] The object is not of this pool's type.");
    _pool.Despawn(*typed);
    std::erase_if(_spawned, [typed](const platform::Ref<T>& r) { return !r || r.Get() == typed; });
    item.OnDespawned();
  }

  void Clear() {
    _spawned.clear();
    _pool.Clear();
  }

  int InitialSize() const { return _pool.InitialSize(); }
  int NumTotal() const { return _pool.NumTotal(); }
  int NumActive() const { return _pool.NumActive(); }
  int NumInactive() const { return _pool.NumInactive(); }

 private:
  TemplateMemoryPool<T> _pool;
  std::vector<platform::Ref<T>> _spawned;
};

}  // namespace game
