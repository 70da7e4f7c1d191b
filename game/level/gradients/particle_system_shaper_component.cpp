/*
 * Copies the bound rectangle's size and position to the particle system once, in Start, so Bind
 * has to come first and later layout changes are not followed.
 */
#include "game/level/gradients/particle_system_shaper_component.h"

#include "platform/gui/rect_transform.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

void ParticleSystemShaperComponent::Bind(platform::particles::ParticleSystem* particleSystem,
                                         platform::gui::RectTransform* target) {
  _particleSystem = particleSystem;
  _target = target;
}

void ParticleSystemShaperComponent::Start() {
  if (!_target || !_particleSystem) return;
  const platform::Vector2 size = _target->Size();
  // A 200 by 80 rectangle gives the scale (200, 80, 0), a flat box.
  _particleSystem->Shape().scale = {size.x, size.y, 0.0f};
  _particleSystem->transform().SetPosition(_target->transform().Position());
}

}  // namespace game
