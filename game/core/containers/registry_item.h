#pragma once
// How Registrator<T> sees the object behind an item, for its type queries. Items are handles to
// objects: std::shared_ptr<E>, a raw E*, or platform::Ref<E>, with E polymorphic. Value items (ints,
// texts) can be registered and removed but have no type queries.
//
//   RegistryItem<std::shared_ptr<IView>>::Object(item)          // IView*, or nullptr
//   RegistryItem<std::shared_ptr<IView>>::As<MenuView>(item)    // std::shared_ptr<MenuView>
#include <memory>
#include <type_traits>

#include "platform/base/ref.h"

namespace game {

template <typename T>
struct RegistryItem {
  static constexpr bool kIsHandle = false;
};

template <typename E>
struct RegistryItem<std::shared_ptr<E>> {
  static constexpr bool kIsHandle = true;
  using Element = E;
  static E* Object(const std::shared_ptr<E>& item) { return item.get(); }
  template <typename M>
  using Handle = std::shared_ptr<M>;
  template <typename M>
  static std::shared_ptr<M> As(const std::shared_ptr<E>& item) {
    return std::dynamic_pointer_cast<M>(item);
  }
};

template <typename E>
struct RegistryItem<E*> {
  static constexpr bool kIsHandle = true;
  using Element = E;
  static E* Object(E* item) { return item; }
  template <typename M>
  using Handle = M*;
  template <typename M>
  static M* As(E* item) {
    return dynamic_cast<M*>(item);
  }
};

// A Ref to a destroyed object reads as no object: it matches no type.
template <typename E>
struct RegistryItem<platform::Ref<E>> {
  static constexpr bool kIsHandle = true;
  using Element = E;
  static E* Object(const platform::Ref<E>& item) { return item.Get(); }
  template <typename M>
  using Handle = platform::Ref<M>;
  template <typename M>
  static platform::Ref<M> As(const platform::Ref<E>& item) {
    return platform::Ref<M>(dynamic_cast<M*>(item.Get()));
  }
};

}  // namespace game
