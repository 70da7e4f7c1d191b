#pragma once
// ObjectUtils::IsValid: whether a value is an engine object that still exists.
//
//   if (ObjectUtils::IsValid(_view)) _view->Hide();      // a Ref<UIView>
//
// True only for a handle (Ref<T>, or a raw pointer to a Trackable) to an object that is alive and,
// for scene objects and components, not destroyed. An object reads destroyed from the first step of
// its Destroy, so inside the OnDisable and OnDestroy hooks of its destruction it, and each of its
// components, already reads invalid. Anything that is not an engine object reads false.
#include <type_traits>

#include "platform/base/ref.h"

namespace game {

class ObjectUtils {
 public:
  static bool IsValid(const platform::Trackable* object);
  static bool IsValid(const platform::Trackable& object) { return IsValid(&object); }

  template <typename T>
  static bool IsValid(const platform::Ref<T>& handle) {
    return IsValid(static_cast<const platform::Trackable*>(handle.Get()));
  }

  template <typename T>
    requires(!std::is_convertible_v<T, const platform::Trackable*> && !std::is_base_of_v<platform::Trackable, T>)
  static bool IsValid(const T& /*value*/) {
    return false;
  }
};

}  // namespace game
