/*
 * Sends an object back to the pool recorded in it.
 */
#include "game/ui/kit/poolable_object.h"

namespace game {

void PoolableObject::DespawnIt() {
  if (auto* pool = _pool) pool->Despawn(*this);
}

}  // namespace game
