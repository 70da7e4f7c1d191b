/*
 * Restarts a particle system and its children; Stop must precede Play, or a playing system would
 * not restart.
 */
#include "game/core/utils/engine/particle_system_extensions.h"

#include "platform/particles/particle_system.h"

namespace game {

void ParticleSystemExtensions::PlayNow(platform::particles::ParticleSystem& system) {
  system.Stop(true, platform::particles::StopBehavior::StopEmitting);
  system.Play(true);
}

}  // namespace game
