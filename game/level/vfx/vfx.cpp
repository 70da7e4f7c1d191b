/*
 * Keeps an effect's link to its pool from spawn to despawn; DespawnIt asks the pool, which calls
 * OnDespawned back.
 */
#include "game/level/vfx/vfx.h"

namespace game {

void VFX::DespawnIt() {
  if (!_isSpawned) return;
  if (auto pool = _pool.lock()) pool->Despawn(*this);
}

void VFX::OnSpawned(std::weak_ptr<IVFXPool> pool) {
  _pool = std::move(pool);
  _isSpawned = true;
}

void VFX::OnDespawned() {
  _pool.reset();
  _isSpawned = false;
}

}  // namespace game
