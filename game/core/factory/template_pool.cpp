/*
 * Keeps one list of entries, each pairing a reference to a copy with a spawned flag; Spawn and
 * Despawn flip the flag and switch the object on or off rather than create and destroy it. Spawn
 * drops entries whose object has died, then takes the first idle one or falls back on Grow, which
 * the constructor also uses to fill the pool. Notify tells the copy's poolable components after
 * each switch.
 */
#include "game/core/factory/template_pool.h"

#include <algorithm>

#include "game/core/class_extensions.h"
#include "game/core/factory/i_poolable.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace game {

TemplatePool::TemplatePool(std::shared_ptr<CreateManager> createManager,
                           std::shared_ptr<const platform::scene::SceneTemplate> source, int initialSize,
                           platform::scene::Transform* parent)
    : _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _source(ClassExtensions::ThrowIfNull(source)),
      _initialSize(initialSize),
      _hasParent(parent != nullptr),
      _parent(parent) {
  // Zero is valid and starts an empty pool. A negative size would run the loop below zero times
  // and pass unnoticed, so it is refused.
  if (initialSize < 0) {
    throw platform::ArgumentException(
        platform::Format("[TemplatePool] The initial size of the pool of '{0}' is {1}; it cannot be negative.",
                         _source->Name(), initialSize));
  }
  for (int i = 0; i < initialSize; ++i) Grow();
}

TemplatePool::Copy& TemplatePool::Grow() {
  // _parent is empty both when no parent was given and when the given one was destroyed;
  // _hasParent tells the two apart.
  if (_hasParent && !_parent) {
    throw platform::InvalidOperationException(platform::Format(
        "[TemplatePool] The parent of the pool of '{0}' was destroyed; the pool cannot make more copies.",
        _source->Name()));
  }
  platform::scene::GameObject& copy =
      _createManager->InstantiateTemplate(*_source, _parent.Get(), TemplateActivation::Inactive);
  _copies.push_back({platform::Ref<platform::scene::GameObject>(&copy), false});
  // This reference points into the vector, so it holds only until the list next grows or is
  // pruned.
  return _copies.back();
}

void TemplatePool::Prune() {
  std::erase_if(_copies, [](const Copy& copy) { return !copy.object; });
}

platform::scene::GameObject& TemplatePool::Spawn() {
  // Must come before the search: an entry whose object was destroyed while idle would still match
  // as not spawned, and its empty reference would be dereferenced below.
  Prune();
  auto idle = std::find_if(_copies.begin(), _copies.end(), [](const Copy& copy) { return !copy.spawned; });
  Copy& copy = idle != _copies.end() ? *idle : Grow();
  // Marked before any callback runs, so a nested Spawn from OnSpawned cannot pick this copy. Such
  // a call may also reallocate the list, which is why only the object is used from here on.
  copy.spawned = true;
  platform::scene::GameObject& object = *copy.object;
  object.SetActive(true);
  Notify(object, true);
  return object;
}

void TemplatePool::Despawn(platform::scene::GameObject& object) {
  auto found = std::find_if(_copies.begin(), _copies.end(),
                            [&object](const Copy& copy) { return copy.object.Get() == &object; });
  if (found == _copies.end()) {
    throw platform::InvalidOperationException(platform::Format(
        "[TemplatePool] Despawn of '{0}', which the pool of '{1}' did not spawn.", object.Name(), _source->Name()));
  }
  if (!found->spawned) {
    throw platform::InvalidOperationException(
        platform::Format("[TemplatePool] '{0}' was despawned twice; it is already idle in the pool of '{1}'.",
                         object.Name(), _source->Name()));
  }
  found->spawned = false;
  object.SetActive(false);
  // If the pool's parent was destroyed, neither this line nor the next applies and the copy stays
  // where it is.
  if (_parent && object.transform().Parent() != _parent.Get()) object.transform().SetParent(_parent.Get());
  if (!_hasParent && object.transform().Parent()) object.transform().SetParent(nullptr);
  Notify(object, false);
}

void TemplatePool::Clear() {
  // The list is emptied before anything is destroyed, so code that runs during destruction sees an
  // empty pool. The clear() is there because a moved-from vector has no specified content.
  std::vector<Copy> copies = std::move(_copies);
  _copies.clear();
  for (Copy& copy : copies) {
    if (copy.object) platform::scene::Destroy(*copy.object);
  }
}

// Counts live objects without pruning, as it is const. With three entries, one destroyed and one
// spawned, the total is 2, active 1 and inactive 1.
int TemplatePool::NumTotal() const {
  return static_cast<int>(std::count_if(_copies.begin(), _copies.end(), [](const Copy& c) { return c.object.IsAlive(); }));
}

int TemplatePool::NumActive() const {
  return static_cast<int>(
      std::count_if(_copies.begin(), _copies.end(), [](const Copy& c) { return c.object.IsAlive() && c.spawned; }));
}

platform::scene::GameObject* TemplatePool::AnyCopy() const {
  for (const Copy& copy : _copies) {
    if (copy.object) return copy.object.Get();
  }
  return nullptr;
}

void TemplatePool::Notify(platform::scene::GameObject& copy, bool spawned) {
  for (IPoolable* poolable : copy.GetComponents<IPoolable>()) {
    if (spawned) {
      poolable->OnSpawned();
    } else {
      poolable->OnDespawned();
    }
  }
}

}  // namespace game
