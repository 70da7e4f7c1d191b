#pragma once
// FloatingSpriteWithTrail: the pooled star that flies from the finish dialog's big star to the
// stars counter (templates/ui/vfx/star): `Icon` (the picture, child "Icon"), and the particle system
// that sparkles along the way and the trail renderer that streaks behind it, both on the star's root
// when the template gives them (either may be missing; the flight then goes without it).
// StartTrailSize is the trail's start width restored after each flight, which shrinks it to 0.
#include "game/level/vfx/vfx.h"
#include "platform/base/ref.h"
#include "platform/scene/transform.h"

namespace platform::particles {
class ParticleSystem;
}
namespace platform::scene {
class TrailRenderer;
}

namespace game {

class FloatingSpriteWithTrail final : public VFX {
 public:
  static constexpr float kDefaultStartTrailSize = 2.0f;

  void Bind(platform::scene::Transform* icon, platform::particles::ParticleSystem* particleSystem,
            platform::scene::TrailRenderer* trailRenderer);

  platform::scene::Transform* Icon() const { return _icon.Get(); }
  platform::particles::ParticleSystem* ParticleSystem() const { return _particleSystem.Get(); }
  platform::scene::TrailRenderer* TrailRenderer() const { return _trailRenderer.Get(); }
  float StartTrailSize = kDefaultStartTrailSize;

  // Forgets where the trail has been, so a reused star draws no line from its last flight.
  void ClearTrail() const;

 private:
  platform::Ref<platform::scene::Transform> _icon;
  platform::Ref<platform::particles::ParticleSystem> _particleSystem;
  platform::Ref<platform::scene::TrailRenderer> _trailRenderer;
};

}  // namespace game
