/*
 * Creates objects, answers whether they are active and gathers subtrees for component queries,
 * while the steps that run hooks go through detail::Lifecycle. Create finds the current World and
 * passes it on to Lifecycle; SetActive stores the object's own flag and lets Lifecycle work out
 * which components switch on or off. Activity in the hierarchy is not cached on the object but
 * found by walking up the parents, so it reflects a change on an ancestor at once.
 */
#include "platform/scene/game_object.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/world.h"

namespace platform::scene {

namespace {

void CollectActive(const GameObject& object, std::vector<GameObject*>& out, bool includeInactive) {
  if (object.IsDestroyed()) return;
  if (!includeInactive && !object.ActiveSelf()) return;
  out.push_back(const_cast<GameObject*>(&object));
  const Transform& t = object.transform();
  for (size_t i = 0; i < t.ChildCount(); ++i) CollectActive(t.Child(i)->gameObject(), out, includeInactive);
}

}  // namespace

GameObject& GameObject::Create(std::string name, Transform* parent) {
  World* world = World::TryCurrent();
  if (!world) {
    throw InvalidOperationException(
        Format("GameObject::Create('{0}') needs a World; make one for the engine first.", name));
  }
  if (parent && parent->gameObject().IsDestroyed()) {
    throw InvalidOperationException(Format("GameObject::Create('{0}'): the parent '{1}' is already destroyed.",
                                           name, parent->gameObject().Name()));
  }
  return detail::Lifecycle::CreateObject(*world, std::move(name), parent);
}

GameObject::GameObject(detail::ObjectKey, World& world, Scene& scene, std::string name, uint64_t creationIndex)
    : _name(std::move(name)), _world(&world), _scene(&scene), _creationIndex(creationIndex) {}

GameObject::~GameObject() {
  // The object and every component read gone before the first of them dies: a component's members
  // may wake callbacks that look at its object or its siblings.
  MarkDestroyed();
  for (const auto& component : _components) component->MarkDestroyed();
}

// A destroyed object or ancestor counts as inactive, which is how Lifecycle::Refresh comes to
// deliver OnDisable once a subtree is marked destroyed.
bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o;) {
    if (o->_destroyed || !o->_activeSelf) return false;
    const Transform* parent = o->_transform->Parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  // A destroyed object keeps the new flag but runs no hooks for it.
  if (_destroyed) return;
  detail::Lifecycle::RefreshHierarchy(*this);
}

void GameObject::AttachComponent(TrackedPtr<Component> component) {
  detail::Lifecycle::Attach(*this, std::move(component));
}

void GameObject::CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const {
  // Ancestors are checked once here; below this object CollectActive needs only each node's own
  // flag, because it does not descend past an inactive one.
  if (!includeInactive && !ActiveInHierarchy()) return;
  CollectActive(*this, out, includeInactive);
}

}  // namespace platform::scene
