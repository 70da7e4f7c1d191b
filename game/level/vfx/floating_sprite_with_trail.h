#pragma once
// FloatingSpriteWithTrail: the pooled star that flies from the finish dialog's big star to the
// stars counter (templates/ui/vfx/star): `Icon` (the picture, child "Icon") and an optional particle
// system on the root that sparkles along the way. The trail's start width is a plain value here,
// shrunk over the flight and restored to StartTrailSize afterwards.
#include "game/level/vfx/vfx.h"
#include "platform/base/ref.h"
#include "platform/scene/transform.h"

namespace platform::particles {
class ParticleSystem;
}

namespace game {

class FloatingSpriteWithTrail final : public VFX {
 public:
  static constexpr float kDefaultStartTrailSize = 2.0f;

  void Bind(platform::scene::Transform* icon) { _icon = icon; }

  platform::scene::Transform* Icon() const { return _icon.Get(); }
  platform::particles::ParticleSystem* ParticleSystem() const;
  float StartTrailSize = kDefaultStartTrailSize;
  float TrailStartWidth() const { return _trailStartWidth; }
  void SetTrailStartWidth(float width) { _trailStartWidth = width; }

 private:
  platform::Ref<platform::scene::Transform> _icon;
  float _trailStartWidth = kDefaultStartTrailSize;
};

}  // namespace game
