#pragma once
// VFX: the root component of a pooled effect object (a shine, a cross, a floating text, the flying
// star). DespawnIt hands it back to the pool it came from, once its animation ends.
//
//   ShineVFX& shine = shineFactory->Create();     // out of its pool, active
//   ... sequence->OnComplete([ref = platform::Ref<ShineVFX>(&shine)] { if (ref) ref->DespawnIt(); });
//
// The effect holds its pool weakly: an effect whose pool is gone (the container shut down while it
// played) simply stays where it is. DespawnIt on an effect already back in its pool does nothing.
// Main thread only.
#include <memory>

#include "platform/scene/component.h"

namespace game {

class VFX;

class IVFXPool {
 public:
  virtual ~IVFXPool() = default;
  virtual void Despawn(VFX& effect) = 0;
};

class VFX : public platform::scene::Component {
 public:
  void DespawnIt();
  bool IsSpawned() const { return _isSpawned; }

  // The pool's side: after it activated the effect, after it took it back.
  void OnSpawned(std::weak_ptr<IVFXPool> pool);
  void OnDespawned();

 private:
  std::weak_ptr<IVFXPool> _pool;
  bool _isSpawned = false;
};

}  // namespace game
