#pragma once
// Component: the base of every behaviour that lives on a GameObject.
//
//   class Spinner : public platform::scene::Component {
//    protected:
//     void Update() override {
//       transform().SetLocalRotationZ(transform().LocalRotationZ() + 90.0f * app::Time::DeltaTime());
//     }
//   };
//   Spinner& spinner = GameObject::Create("Wheel").AddComponent<Spinner>();
//   platform::Ref<Spinner> watch(&spinner);   // reads as gone once the component is destroyed
//
// Hook order for one component (the engine calls them; game code never does):
//   Awake       inside AddComponent, always, even on an inactive object.
//   OnEnable    inside AddComponent when the object is active, and whenever the component becomes
//               active and enabled again.
//   Start       once, in the first component phase that finds it active and enabled; every pending
//               Start of a frame runs before the first Update of that frame.
//   Update      every frame (FramePhase::Components) while active and enabled, after its Start.
//   LateUpdate  every frame (FramePhase::LateUpdate) under the same rule.
//   OnDisable   whenever it stops being active and enabled, destruction included.
//   OnDestroy   once, at the logical destruction (see Destroy in game_object.h).
// Components created during a frame's callbacks get their Start and Update from the next frame.
// Inside an AwakeBatch (template_awake_batch.h; every template instantiation opens one) Awake and
// OnEnable wait for the batch's end, so a copied template has its fields and injections first.
// Components update in the order they were created, across every scene.
//
// Lifetime: the GameObject owns its components. After Destroy the memory stays valid until the end
// of the frame, so `this` is safe for the rest of the callback that destroyed it. A hook that throws is
// logged with its hook, type and object, and the engine carries on (World::SetHookErrorPolicy can
// make it rethrow, which tests use to surface failures).
#include "platform/base/ref.h"

namespace platform::scene {

class GameObject;
class Transform;
class World;
namespace detail {
class Lifecycle;
}

class Component : public platform::Trackable {
 public:
  Component() = default;
  ~Component() override = default;

  // Throws InvalidOperationException when read before AddComponent attached it (in a constructor).
  GameObject& gameObject() const;
  Transform& transform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, not destroyed, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return _destroyed; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  // After this object, or one of its ancestors, changed parent.
  virtual void OnTransformParentChanged() {}

 private:
  friend class detail::Lifecycle;
  friend class World;

  GameObject* _owner = nullptr;
  bool _enabled = true;
  bool _isOn = false;  // OnEnable delivered and OnDisable not yet
  bool _awoken = false;  // Awake delivered; an AwakeBatch holds it back (template_awake_batch.h)
  bool _started = false;
  bool _destroyed = false;
};

}  // namespace platform::scene
