#pragma once
// ParticleSystemShaperComponent: fits a particle system's emitting box to a UI rectangle when it is
// made: the box takes the rectangle's size and the system moves to the rectangle's world position,
// so sparkles cover a button or a panel whatever its layout.
//
//   shaper.Bind(&particles, &buttonRect);   // from its template: "particleSystem", "target"
//
// Without a target nothing changes.
#include "platform/base/ref.h"
#include "platform/scene/component.h"

namespace platform::particles {
class ParticleSystem;
}
namespace platform::gui {
class RectTransform;
}

namespace game {

class ParticleSystemShaperComponent final : public platform::scene::Component {
 public:
  void Bind(platform::particles::ParticleSystem* particleSystem, platform::gui::RectTransform* target);
  void Start() override;

 private:
  platform::Ref<platform::particles::ParticleSystem> _particleSystem;
  platform::Ref<platform::gui::RectTransform> _target;
};

}  // namespace game
