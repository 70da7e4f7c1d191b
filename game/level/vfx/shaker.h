#pragma once
// IShaker and ShakeTransform: one shake of a target node, in canvas units (a UI element) or world
// units (a picture item).
//
//   ShakeTransform shaker(cross.transform());
//   shaker.Shake();          // 0.2 s, strength (35, 10), vibrato 50, randomness 90, fading, full random
//   shaker.SetTarget(item.transform());
//   shaker.ShakeWorld();     // the same with strength (0.1, 0.1) and harmonic randomness
//
// Each shake first rewinds the target's running tweens, so a node never walks away from its rest.
// A laid-out UI rectangle shakes its anchored position (its layout owns its place); any other node
// its position. The tween targets the node and dies with it; a target that is gone shakes nothing.
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/scene/transform.h"

namespace game {

class IShaker {
 public:
  virtual ~IShaker() = default;
  virtual void Shake() = 0;
  virtual void ShakeWorld() = 0;
};

class ShakeTransform final : public IShaker {
 public:
  static constexpr float kSeconds = 0.2f;
  static constexpr platform::Vector3 kUIStrength{35.0f, 10.0f, 0.0f};
  static constexpr platform::Vector3 kWorldStrength{0.1f, 0.1f, 0.0f};
  static constexpr int kVibrato = 50;
  static constexpr float kRandomness = 90.0f;

  explicit ShakeTransform(platform::scene::Transform& target) : _target(&target) {}

  void SetTarget(platform::scene::Transform& target) { _target = &target; }
  platform::scene::Transform* Target() const { return _target.Get(); }

  void Shake() override;
  void ShakeWorld() override;

 private:
  void Run(platform::Vector3 strength, bool harmonic);

  platform::Ref<platform::scene::Transform> _target;
};

}  // namespace game
