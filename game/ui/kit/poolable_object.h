#pragma once
// PoolableObject: the base of a pooled scene object (a floating text, a sound source) that knows the
// pool it came from and can give itself back.
//
//   class FloatingText : public PoolableObject { ... };
//   PoolableMemoryPool<FloatingText> texts(createManager, textTemplate, 8, &vfxRoot.transform());
//   FloatingText& text = texts.Spawn();          // active; OnSpawned(&texts)
//   ...
//   text.DespawnIt();                            // back to its pool, inactive; OnDespawned()
//
// DespawnIt on an object no pool spawned does nothing. A pool that goes first clears the Pool of the
// objects it still has out, so DespawnIt never reaches a freed pool.
#include "platform/scene/component.h"

namespace game {

class PoolableObject;

class IMemoryPool {
 public:
  virtual ~IMemoryPool() = default;
  virtual void Despawn(PoolableObject& item) = 0;
};

class PoolableObject : public platform::scene::Component {
 public:
  IMemoryPool* Pool() const { return _pool; }
  virtual void DespawnIt();
  // After the pool activated the object.
  virtual void OnSpawned(IMemoryPool* pool) { _pool = pool; }
  // After the pool deactivated the object.
  virtual void OnDespawned() { _pool = nullptr; }

 private:
  IMemoryPool* _pool = nullptr;
};

}  // namespace game
