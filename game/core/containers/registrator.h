#pragma once
// Registrator<T>: a registry that refuses duplicates and finds its items by type. Services that keep
// views, view models, effects or tutorial steps derive from it or hold one.
//
//   Registrator<std::shared_ptr<IViewModel>> models;
//   models.onItemAdded.Subscribe([](const std::shared_ptr<IViewModel>& m) { ... });
//   models.Registrate(menu);                         // true; onItemAdded(menu), onCollectionChanged
//   models.Registrate(menu);                         // false, nothing raised
//   if (models.ContainsType<MenuViewModel>()) {
//     std::shared_ptr<MenuViewModel> m = models.GetAs<MenuViewModel>();
//   }
//   models.Get<ShopViewModel>();                     // none: KeyNotFoundException
//                                                    //   "REGISTRATOR DOESN'T CONTAINS game::ShopViewModel ERROR"
//
// Items are compared with ==, which for the handles used here (shared_ptr, raw pointer, Ref<T>)
// is identity. The type queries need a handle item (see registry_item.h) and follow two rules:
// - "is an M": ContainsType<M>(), ContainsType<M>(out), Get<M>() and GetAs<M>() match M and every
//   type derived from it, and pick the earliest registered item.
// - exact type: ContainsType(typeid(M)) and ContainsType(value) match only items whose runtime type
//   is exactly that one.
//
// Events run synchronously after the change, item event first, then onCollectionChanged. A handler
// may register or remove items; the item it gets is a copy, so removing it again is safe.
//
// Deriving: the three operations are virtual. A class that overrides one Registrate must bring the
// other back into scope with `using Registrator<T>::Registrate;` (C++ hides overloads by name).
// Main thread only; nothing is locked.
#include <initializer_list>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/core/containers/registry_item.h"
#include "game/core/utils/type_names.h"
#include "platform/base/event.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace game {

template <typename T>
class Registrator {
 public:
  using Item = RegistryItem<T>;
  template <typename M>
  using Handle = typename Item::template Handle<M>;

  static constexpr const char* kMissingTypeError = "REGISTRATOR DOESN'T CONTAINS {0} ERROR";

  Registrator() = default;
  virtual ~Registrator() = default;
  Registrator(const Registrator&) = delete;
  Registrator& operator=(const Registrator&) = delete;

  // The registered items in registration order.
  const std::vector<T>& Registers() const { return _registers; }

  // Appends an item not registered yet; false (and nothing raised) for one already there.
  virtual bool Registrate(const T& item);
  // Appends each item not registered at that moment, raising only onCollectionChanged, once, even
  // when nothing was added.
  virtual void Registrate(const std::vector<T>& items);
  void Registrate(std::initializer_list<T> items) { Registrate(std::vector<T>(items)); }
  // Removes the item's first occurrence; false (and nothing raised) when it is not registered.
  virtual bool UnRegistrate(const T& item);

  bool Contains(const T& item) const;

  template <typename M>
  bool ContainsType() const;
  template <typename M>
  bool ContainsType(Handle<M>& out) const;
  template <typename M>
    requires std::is_polymorphic_v<M>
  bool ContainsType(const M& value) const {
    return ContainsType(typeid(value));
  }
  bool ContainsType(const std::type_info& type) const;
  bool ContainsType(std::type_index type) const;

  template <typename M>
  T Get() const;
  template <typename M>
  Handle<M> GetAs() const {
    return Item::template As<M>(Get<M>());
  }

  platform::Event<const T&> onItemAdded;
  platform::Event<const T&> onItemRemoved;
  platform::Event<> onCollectionChanged;

 protected:
  // For derived registries that must change the list without events (a dispose that clears it).
  std::vector<T>& MutableRegisters() { return _registers; }

 private:
  template <typename M>
  const T* FindFirst() const;

  std::vector<T> _registers;
};

template <typename T>
bool Registrator<T>::Registrate(const T& item) {
  if (Contains(item)) return false;
  const T added = item;
  _registers.push_back(added);
  onItemAdded.Raise(added);
  onCollectionChanged.Raise();
  return true;
}

template <typename T>
void Registrator<T>::Registrate(const std::vector<T>& items) {
  // A copy, since the caller may pass this registry's own list.
  const std::vector<T> incoming = items;
  for (const T& item : incoming) {
    if (!Contains(item)) _registers.push_back(item);
  }
  onCollectionChanged.Raise();
}

template <typename T>
bool Registrator<T>::UnRegistrate(const T& item) {
  for (auto it = _registers.begin(); it != _registers.end(); ++it) {
    if (*it == item) {
      // The argument may be a reference into the list; keep the value alive past the erase.
      const T removed = *it;
      _registers.erase(it);
      onItemRemoved.Raise(removed);
      onCollectionChanged.Raise();
      return true;
    }
  }
  return false;
}

template <typename T>
bool Registrator<T>::Contains(const T& item) const {
  for (const T& registered : _registers) {
    if (registered == item) return true;
  }
  return false;
}

template <typename T>
template <typename M>
const T* Registrator<T>::FindFirst() const {
  static_assert(Item::kIsHandle, "Registrator type queries need items that are handles to objects");
  for (const T& registered : _registers) {
    if (dynamic_cast<const M*>(Item::Object(registered)) != nullptr) return &registered;
  }
  return nullptr;
}

template <typename T>
template <typename M>
bool Registrator<T>::ContainsType() const {
  return FindFirst<M>() != nullptr;
}

template <typename T>
template <typename M>
bool Registrator<T>::ContainsType(Handle<M>& out) const {
  const T* found = FindFirst<M>();
  out = found ? Item::template As<M>(*found) : Handle<M>{};
  return found != nullptr;
}

template <typename T>
bool Registrator<T>::ContainsType(const std::type_info& type) const {
  return ContainsType(std::type_index(type));
}

template <typename T>
bool Registrator<T>::ContainsType(std::type_index type) const {
  static_assert(Item::kIsHandle, "Registrator type queries need items that are handles to objects");
  for (const T& registered : _registers) {
    const auto* object = Item::Object(registered);
    if (object != nullptr && std::type_index(typeid(*object)) == type) return true;
  }
  return false;
}

template <typename T>
template <typename M>
T Registrator<T>::Get() const {
  const T* found = FindFirst<M>();
  if (!found) throw platform::KeyNotFoundException(platform::Format(kMissingTypeError, FullTypeName<M>()));
  return *found;
}

}  // namespace game
