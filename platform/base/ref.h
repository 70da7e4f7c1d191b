#pragma once
// Weak handles to objects whose life the engine ends (scene objects, components, views).
//
//   class Node : public platform::Trackable { ... };
//   platform::Ref<Node> ref(node);
//   node->MarkDestroyed();              // the engine's Destroy does this
//   if (ref) { ... }                    // false from now on, though memory lives to the end of frame
//
// A Ref never owns. It reads as gone as soon as its object is marked destroyed or deleted; use it in
// callbacks instead of a raw `this` that may outlive the object (platform::BindWeak in bind_weak.h
// does it in one call). Trackable is not copyable: a copy would share the life token of the original.
//
// Trackable is only ever a base, so its destructor is protected. Being a base, it is destroyed
// last: an object whose members may wake callbacks as they die is owned through tracked.h, whose
// owners mark it destroyed before its destructor starts.
#include <memory>

#include "platform/base/exceptions.h"

namespace platform {

namespace detail {
struct LifeToken {
  bool alive = true;
};
}  // namespace detail

class Trackable {
 public:
  Trackable() : _life(std::make_shared<detail::LifeToken>()) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  // Logical destruction: every Ref to this object reads as gone from now on.
  void MarkDestroyed() { _life->alive = false; }
  bool IsAlive() const { return _life->alive; }
  const std::shared_ptr<detail::LifeToken>& LifeToken() const { return _life; }

 protected:
  virtual ~Trackable() { _life->alive = false; }

 private:
  std::shared_ptr<detail::LifeToken> _life;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* object) {        // NOLINT: implicit, as raw pointers convert to weak handles freely
    if (object) {
      _object = object;
      _life = static_cast<const Trackable*>(object)->LifeToken();
    }
  }
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  T* Get() const {
    auto life = _life.lock();
    return life && life->alive ? _object : nullptr;
  }
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }

  T* operator->() const {
    T* p = Get();
    if (!p) throw InvalidOperationException("The object has been destroyed but you are still trying to access it.");
    return p;
  }
  T& operator*() const { return *operator->(); }

  void Reset() {
    _object = nullptr;
    _life.reset();
  }
  // Two handles are equal when they watch the same object (gone objects compare by address).
  bool operator==(const Ref& o) const { return _object == o._object; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* _object = nullptr;
  std::weak_ptr<detail::LifeToken> _life;
};

}  // namespace platform
