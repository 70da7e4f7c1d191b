#include "game/level/vfx/floating_sprite_with_trail.h"

#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"

namespace game {

platform::particles::ParticleSystem* FloatingSpriteWithTrail::ParticleSystem() const {
  return gameObject().GetComponent<platform::particles::ParticleSystem>();
}

}  // namespace game
