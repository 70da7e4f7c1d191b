#pragma once
// GameObject: a named node of a scene that carries a Transform and any number of components.
//
//   GameObject& dialog = GameObject::Create("Dialog");                 // root of the active scene
//   GameObject& title = GameObject::Create("Title", &dialog.transform());
//   auto& label = title.AddComponent<Label>(args...);
//   Label* found = dialog.GetComponentInChildren<Label>();
//   Destroy(dialog);                                                   // title goes with it
//
// Ownership: the object belongs to its scene (through the World, which keeps the storage); code
// holds a reference for the moment or a Ref<GameObject> to keep watching it. The object and its
// components are owned through TrackedPtr (tracked.h) and freed only after they read as destroyed,
// so Refs to any of them read gone while their members die.
//
// Destroy(object) is logical at once and frees memory at the end of the frame:
//   1. The object and its whole subtree read as destroyed (IsDestroyed, inactive in the hierarchy);
//      a second Destroy, also from inside the hooks below, is a no-op.
//   2. It is detached from its parent or its scene's root list, so no query finds it any more.
//   3. OnDisable runs on every component that was active and enabled, parents before children.
//   4. OnDestroy runs on every component, children before their parent, so a child can still
//      unregister from an ancestor. Inside these hooks every Ref of the subtree still reads alive.
//   5. Every Ref to the subtree's objects and components reads as gone.
//   6. World::FlushDestroyed (FramePhase::EndOfFrame) frees the memory.
// So a component may destroy its own object from Update and keep using `this` until it returns.
// Destroy(component) does the same for one component; the Transform cannot be destroyed alone.
// DontDestroyOnLoad(object) moves a root object, with its subtree, to the persistent scene, which no
// scene switch unloads.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/ref.h"
#include "platform/base/tracked.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform::scene {

class Scene;
class World;

namespace detail {
class ObjectKey {
  friend class Lifecycle;
  ObjectKey() = default;
};
}  // namespace detail

class GameObject final : public platform::Trackable {
 public:
  // Made in the world's active scene, or under `parent` (in the parent's scene). Throws
  // InvalidOperationException when no World exists or the parent is destroyed.
  static GameObject& Create(std::string name, Transform* parent = nullptr);

  GameObject(detail::ObjectKey, World& world, Scene& scene, std::string name, uint64_t creationIndex);
  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() const { return *_transform; }
  Scene& GetScene() const { return *_scene; }
  World& GetWorld() const { return *_world; }
  uint64_t CreationIndex() const { return _creationIndex; }  // global and increasing
  bool IsDestroyed() const { return _destroyed; }

  // Awake and, on an active object, OnEnable run before this returns. Throws
  // InvalidOperationException on a destroyed object.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // This object and its descendants, depth first, in sibling order. Without includeInactive the
  // inactive objects (and so their subtrees) are skipped.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object and its ancestors, nearest first.
  template <typename T>
  T* GetComponentInParent() const;

 private:
  friend class detail::Lifecycle;
  friend class World;

  void AttachComponent(TrackedPtr<Component> component);
  void CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const;

  std::string _name;
  World* _world;
  Scene* _scene;
  uint64_t _creationIndex;
  bool _activeSelf = true;
  bool _destroyed = false;
  Transform* _transform = nullptr;
  std::vector<TrackedPtr<Component>> _components;  // the Transform first
};

void Destroy(GameObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);  // InvalidOperationException for a non-root object

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from Component");
  static_assert(!std::is_base_of_v<Transform, T>, "AddComponent<T>: every GameObject already has its Transform");
  auto component = MakeTracked<T>(std::forward<Args>(args)...);
  T& result = *component;
  AttachComponent(std::move(component));
  return result;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : _components) {
    if (c->IsDestroyed()) continue;
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> result;
  for (const auto& c : _components) {
    if (c->IsDestroyed()) continue;
    if (auto* typed = dynamic_cast<T*>(c.get())) result.push_back(typed);
  }
  return result;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<GameObject*> objects;
  CollectHierarchy(objects, includeInactive);
  for (GameObject* o : objects) {
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<GameObject*> objects;
  CollectHierarchy(objects, includeInactive);
  std::vector<T*> result;
  for (GameObject* o : objects) {
    for (T* c : o->GetComponents<T>()) result.push_back(c);
  }
  return result;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = _transform; t; t = t->Parent()) {
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace platform::scene
