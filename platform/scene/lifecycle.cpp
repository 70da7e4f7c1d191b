/*
 * Runs component hooks and takes objects through creation, activation, scene changes and
 * destruction. Attachment and destruction set private flags first and then call Refresh, which
 * compares the wanted state with the delivered one and sends OnEnable or OnDisable on a
 * difference. Hooks go through Invoke, which applies the World's error policy. Since a hook can
 * create or destroy objects in mid-loop, the passes walk snapshots of the subtree and hold a
 * PassGuard, which puts off a wanted flush until the outermost pass ends.
 */
#include "platform/scene/lifecycle.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <vector>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform::scene::detail {

namespace {

uint64_t g_nextCreationIndex = 0;

// typeid on the reference gives the most derived type, so logs name the real component class. If
// demangling fails, the mangled name is used.
std::string TypeName(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string result = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);  // the demangler allocates with malloc
  return result;
}

enum class Dying { Include, Skip };

// Pre-order. An object whose destruction is already running keeps its children attached until its
// hooks end; Skip leaves that whole branch to its own Destroy.
void CollectAll(GameObject& root, std::vector<GameObject*>& out, Dying dying = Dying::Include) {
  if (dying == Dying::Skip && root.IsDestroyed()) return;
  out.push_back(&root);
  Transform& t = root.transform();
  for (size_t i = 0; i < t.ChildCount(); ++i) CollectAll(t.Child(i)->gameObject(), out, dying);
}

}  // namespace

PassGuard::PassGuard(World& world) : _world(world) { ++_world._passDepth; }

// Guards nest: a hook that destroys something inside a pass takes the depth from 1 to 2 and back
// to 1, and only the return to 0 runs the flush.
PassGuard::~PassGuard() {
  if (--_world._passDepth == 0 && _world._flushWanted) _world.FlushDestroyed();
}

std::string Lifecycle::Describe(const Component& component) {
  const std::string owner = component._owner ? component._owner->Name() : std::string("<unattached>");
  return Format("{0} on '{1}'", TypeName(component), owner);
}

void Lifecycle::Invoke(Component& component, Hook hook, const char* hookName) {
  try {
    (component.*hook)();
  } catch (const std::exception& e) {
    // Rethrow needs an owner, since the policy is read from the owner's World; an unattached
    // component's error is logged.
    if (component._owner && component._owner->_world->_hookErrorPolicy == HookErrorPolicy::Rethrow) throw;
    Log::Error(Format("[World] {0} of {1} threw: {2}", hookName, Describe(component), e.what()));
  }
}

void Lifecycle::Refresh(Component& component) {
  // A component held back by an AwakeBatch gets no OnEnable before its Awake.
  if (!component._awoken) return;
  const bool on = !component._destroyed && component._enabled && component._owner->ActiveInHierarchy();
  // Hooks fire on changes only: an object deactivated under an already inactive parent leaves its
  // components off, so no second OnDisable is sent.
  if (on == component._isOn) return;
  // The delivered state changes before the hook runs, so a hook that flips the state again gets
  // the matching opposite hook instead of a repeat.
  component._isOn = on;
  if (on) {
    Invoke(component, &Component::OnEnable, "OnEnable");
  } else {
    Invoke(component, &Component::OnDisable, "OnDisable");
  }
}

void Lifecycle::RefreshHierarchy(GameObject& root) {
  PassGuard guard(*root._world);
  std::vector<GameObject*> objects;
  // The list is taken before any hook runs, so hooks may reparent or add children without
  // disturbing the loop. Refresh reads the current state, not the one at the time of the snapshot.
  CollectAll(root, objects, Dying::Skip);
  for (GameObject* object : objects) {
    // Hooks may add components; those were refreshed by Attach, and indices stay valid because
    // nothing is removed before the flush.
    for (size_t i = 0; i < object->_components.size(); ++i) Refresh(*object->_components[i]);
  }
}

void Lifecycle::NotifyParentChanged(GameObject& root) {
  PassGuard guard(*root._world);
  std::vector<GameObject*> objects;
  CollectAll(root, objects, Dying::Skip);
  for (GameObject* object : objects) {
    for (size_t i = 0; i < object->_components.size(); ++i) {
      Component& c = *object->_components[i];
      if (!c._destroyed) Invoke(c, &Component::OnTransformParentChanged, "OnTransformParentChanged");
    }
  }
  // Every parent-change hook of the subtree comes before the OnEnable or OnDisable that the new
  // ancestors may cause.
  RefreshHierarchy(root);
}

GameObject& Lifecycle::CreateObject(World& world, std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().GetScene() : world.ActiveScene();
  auto object = MakeTracked<GameObject>(ObjectKey{}, world, scene, std::move(name), ++g_nextCreationIndex);
  GameObject& result = *object;
  auto transform = MakeTracked<Transform>(TransformKey{});
  // The Transform is wired by hand instead of through Attach: it is not listed in
  // world._components and gets no Awake call, and _awoken is set so that Refresh and OnDestroy
  // treat it like any other component.
  transform->_owner = &result;
  result._transform = transform.get();
  transform->_awoken = true;
  result._components.push_back(std::move(transform));
  world._objects.push_back(std::move(object));
  if (parent) {
    result._transform->_parent = parent;
    parent->_children.push_back(result._transform);
  } else {
    scene._roots.push_back(&result);
  }
  // This must follow the linking above, because ActiveInHierarchy walks the parents: under an
  // inactive parent the Transform starts off. The flag is set directly, without an OnEnable call.
  result._transform->_isOn = result.ActiveInHierarchy();
  return result;
}

void Lifecycle::Attach(GameObject& object, TrackedPtr<Component> component) {
  if (object._destroyed) {
    throw InvalidOperationException(
        Format("AddComponent on '{0}', which is already destroyed.", object.Name()));
  }
  if (component->_owner) {
    throw InvalidOperationException("AddComponent: the component is already attached to an object.");
  }
  World& world = *object._world;
  // Owner and both lists are set before Awake, so the hook can use gameObject() and find its own
  // component by query.
  component->_owner = &object;
  Component& added = *component;
  object._components.push_back(std::move(component));
  world._components.push_back(&added);
  if (world._awakeBatchDepth > 0) {
    world._deferredAwake.push_back(&added);
    return;
  }
  PassGuard guard(world);
  added._awoken = true;
  Invoke(added, &Component::Awake, "Awake");
  // If Awake destroyed the component or its object, Refresh finds it neither on nor wanted on, and
  // OnEnable is not sent.
  Refresh(added);
}

void Lifecycle::BeginAwakeBatch(World& world) {
  ++world._awakeBatchDepth;
  // Nothing is freed while a batch is open, so the held-back pointers stay valid.
  ++world._passDepth;
}

void Lifecycle::EndAwakeBatch(World& world) {
  // The guard is taken before the batch's own hold is dropped, so the depth goes 1, 2, 1 for a
  // lone batch and cannot reach 0 until the held-back hooks have run.
  PassGuard guard(world);
  --world._passDepth;
  if (--world._awakeBatchDepth > 0) return;
  // Only the outermost batch gets here. The list is moved out because a hook may open a new batch,
  // which then fills an empty list; outside such a batch, components added by these hooks wake at
  // once in Attach.
  std::vector<Component*> pending = std::move(world._deferredAwake);
  world._deferredAwake.clear();
  // Under HookErrorPolicy::Rethrow a hook may throw; the rest of the batch still wakes, then the
  // first error goes on to the caller.
  std::exception_ptr first;
  for (Component* component : pending) {
    // A component destroyed before its batch ended never wakes, as a never-active one would not.
    if (component->_destroyed || component->_owner->_destroyed) continue;
    component->_awoken = true;
    try {
      Invoke(*component, &Component::Awake, "Awake");
      Refresh(*component);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void Lifecycle::DestroyObject(GameObject& object) {
  if (object._destroyed) return;
  World& world = *object._world;
  PassGuard guard(world);

  std::vector<GameObject*> subtree;
  CollectAll(object, subtree, Dying::Skip);
  // The whole subtree is marked before any hook runs: a repeated Destroy from a hook returns
  // early, and Refresh below now sees every object as inactive.
  for (GameObject* o : subtree) o->_destroyed = true;

  for (GameObject* o : subtree) {
    for (size_t i = 0; i < o->_components.size(); ++i) Refresh(*o->_components[i]);
  }
  // Children before their parent: a child's OnDestroy still finds its ancestors intact.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* o = *it;
    for (size_t i = 0; i < o->_components.size(); ++i) {
      Component& c = *o->_components[i];
      // Skips components that Destroy(component) already finished, and those still held back by a
      // batch, which never had an Awake to match.
      if (!c._destroyed && c._awoken) Invoke(c, &Component::OnDestroy, "OnDestroy");
    }
  }

  // Only the top object is unlinked, and only after the hooks; links inside the subtree stay as
  // they are.
  Transform& t = object.transform();
  if (t._parent) {
    std::erase(t._parent->_children, &t);
    t._parent = nullptr;
    t.MarkWorldDirty();
  } else {
    RemoveRoot(object);
  }
  // Refs are cut last, so hooks of the subtree could still follow them to one another.
  for (GameObject* o : subtree) {
    for (auto& c : o->_components) {
      c->_destroyed = true;
      c->MarkDestroyed();
    }
    o->MarkDestroyed();
  }
  // Counts Destroy calls, not objects: a subtree of five adds 1.
  ++world._pendingFree;
}

void Lifecycle::DestroyComponent(Component& component) {
  // When the owner is already destroyed, its own DestroyObject takes care of the component.
  if (component._destroyed || !component._owner || component._owner->_destroyed) return;
  if (dynamic_cast<Transform*>(&component)) {
    throw InvalidOperationException(
        Format("Destroy: the Transform of '{0}' cannot be destroyed alone; destroy the object instead.",
               component._owner->Name()));
  }
  World& world = *component._owner->_world;
  PassGuard guard(world);
  // Set before Refresh, which turns it into OnDisable if the component was on. The component stays
  // in its object's list, where queries skip it by this flag.
  component._destroyed = true;
  Refresh(component);
  if (component._awoken) Invoke(component, &Component::OnDestroy, "OnDestroy");
  component.MarkDestroyed();
  ++world._pendingFree;
}

void Lifecycle::KeepAcrossLoads(GameObject& object) {
  if (object._destroyed) return;
  if (Transform* parent = object.transform().Parent()) {
    throw InvalidOperationException(
        Format("DontDestroyOnLoad('{0}'): only root objects can be kept across scene loads; it has parent '{1}'.",
               object.Name(), parent->gameObject().Name()));
  }
  Scene& persistent = object._world->PersistentScene();
  if (object._scene == &persistent) return;
  // RemoveRoot looks in object._scene, so it has to run before MoveToScene changes that pointer.
  RemoveRoot(object);
  MoveToScene(object, persistent);
  InsertRoot(persistent, object);
}

void Lifecycle::RemoveRoot(GameObject& object) { std::erase(object._scene->_roots, &object); }

void Lifecycle::InsertRoot(Scene& scene, GameObject& object) { scene._roots.push_back(&object); }

void Lifecycle::MoveRootTo(GameObject& object, int index) {
  auto& roots = object._scene->_roots;
  auto it = std::find(roots.begin(), roots.end(), &object);
  if (it == roots.end()) return;
  roots.erase(it);
  // The index counts positions after the removal. With roots A, B, C, moving A to 1 gives B, A, C;
  // moving it to 5 clamps to 2 and gives B, C, A. A negative index means first.
  const int clamped = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + clamped, &object);
}

void Lifecycle::MoveToScene(GameObject& root, Scene& scene) {
  std::vector<GameObject*> subtree;
  // Uses the default Include, so objects still attached while their destruction runs change scene
  // as well.
  CollectAll(root, subtree);
  for (GameObject* o : subtree) o->_scene = &scene;
}

}  // namespace platform::scene::detail

namespace platform::scene {

void Destroy(GameObject& object) { detail::Lifecycle::DestroyObject(object); }
void Destroy(Component& component) { detail::Lifecycle::DestroyComponent(component); }
void DontDestroyOnLoad(GameObject& object) { detail::Lifecycle::KeepAcrossLoads(object); }

}  // namespace platform::scene
