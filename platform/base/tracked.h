#pragma once
// Owners of Trackable objects that end the object's life before destroying it.
//
//   platform::TrackedPtr<Renderer> renderer = platform::MakeTracked<Renderer>(...);       // one owner
//   std::shared_ptr<LevelTimer> timer = platform::MakeSharedTracked<LevelTimer>(30.0f, 5.0f);  // shared
//
// Trackable's own destructor runs last, after every member of the classes derived from it: a member
// whose destructor cancels a task, kills a tween or raises an event would wake callbacks whose Refs
// still read the half-destroyed object as alive. These owners mark the object destroyed first, so
// from the first line of the most-derived destructor every Ref reads gone. The engine owns scene
// objects and components this way, and the container makes every Trackable service with
// MakeSharedTracked. std::make_shared or a plain unique_ptr still work, with the late mark.
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/ref.h"

namespace platform {

struct TrackedDelete {
  template <typename T>
  void operator()(T* object) const {
    static_assert(std::is_base_of_v<Trackable, T>, "TrackedDelete: T must be a Trackable");
    if (!object) return;
    object->MarkDestroyed();
    std::default_delete<T>()(object);
  }
};

template <typename T>
using TrackedPtr = std::unique_ptr<T, TrackedDelete>;

template <typename T, typename... Args>
TrackedPtr<T> MakeTracked(Args&&... args) {
  return TrackedPtr<T>(std::make_unique<T>(std::forward<Args>(args)...).release());
}

// The shared_ptr keeps the deleter, so the last owner marks the object before it is destroyed.
template <typename T, typename... Args>
std::shared_ptr<T> MakeSharedTracked(Args&&... args) {
  return MakeTracked<T>(std::forward<Args>(args)...);
}

}  // namespace platform
