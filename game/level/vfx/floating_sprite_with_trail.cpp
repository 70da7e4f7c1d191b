/*
 * Keeps weak references to the star's parts, so the getters give null for a part that was not
 * bound or has since been destroyed.
 */
#include "game/level/vfx/floating_sprite_with_trail.h"

#include "platform/particles/particle_system.h"
#include "platform/scene/trail_renderer.h"

namespace game {

void FloatingSpriteWithTrail::Bind(platform::scene::Transform* icon, platform::particles::ParticleSystem* particleSystem,
                                   platform::scene::TrailRenderer* trailRenderer) {
  _icon = icon;
  _particleSystem = particleSystem;
  _trailRenderer = trailRenderer;
}

// Does nothing for a star without a trail.
void FloatingSpriteWithTrail::ClearTrail() const {
  if (auto* trail = TrailRenderer()) trail->Clear();
}

}  // namespace game
