#pragma once
// Internal to platform/scene: the one place that calls component hooks and edits the hierarchy's
// bookkeeping (scene root lists, scene membership, destruction). Game code never includes it.
//
// Every operation that can run user hooks holds a PassGuard, so a FlushDestroyed requested from
// inside a hook waits until the outermost operation ends and never frees memory under a running loop.
#include <memory>
#include <string>

#include "platform/base/tracked.h"

namespace platform::scene {

class Component;
class GameObject;
class Scene;
class Transform;
class World;

namespace detail {

class Lifecycle {
 public:
  using Hook = void (Component::*)();

  static void Invoke(Component& component, Hook hook, const char* hookName);
  // Delivers OnEnable or OnDisable so the component's delivered state matches its live state.
  static void Refresh(Component& component);
  static void RefreshHierarchy(GameObject& root);
  static void NotifyParentChanged(GameObject& root);

  static GameObject& CreateObject(World& world, std::string name, Transform* parent);
  static void Attach(GameObject& object, TrackedPtr<Component> component);
  static void DestroyObject(GameObject& object);
  static void DestroyComponent(Component& component);
  static void KeepAcrossLoads(GameObject& object);
  // Components attached while a batch is open get Awake (and OnEnable) only when the outermost batch ends.
  static void BeginAwakeBatch(World& world);
  static void EndAwakeBatch(World& world);

  static void RemoveRoot(GameObject& object);
  static void InsertRoot(Scene& scene, GameObject& object);
  static void MoveRootTo(GameObject& object, int index);  // clamped
  static void MoveToScene(GameObject& root, Scene& scene);
  static std::string Describe(const Component& component);
};

class PassGuard {
 public:
  explicit PassGuard(World& world);
  ~PassGuard();
  PassGuard(const PassGuard&) = delete;
  PassGuard& operator=(const PassGuard&) = delete;

 private:
  World& _world;
};

}  // namespace detail
}  // namespace platform::scene
