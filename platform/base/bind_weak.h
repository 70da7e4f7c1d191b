#pragma once
// BindWeak: a callback that reaches its object only while the object lives, and does nothing after.
//
//   _changed = data->OnChanged.Subscribe(platform::BindWeak(weak_from_this(), &LivesManager::OnLivesChanged));
//   _press = selector.OnFingerPress.Subscribe(
//       platform::BindWeak(this, [](TouchLevelController& c, Finger& f) { c.OnTouchFingerPress(f); }));
//
// The object is a std::weak_ptr (for objects owned by shared_ptr) or a Ref (for Trackable objects;
// a Trackable's plain pointer, `this` included, binds through a Ref).
// The callable is a member function pointer, or anything callable with the object first and the
// callback's own arguments after it; the result is a std::function of exactly those arguments. Once
// the object is gone, a call does nothing and returns a default value (bool callbacks read false).
//
// Use it instead of a captured raw `this` in every callback the object does not provably outlive:
// event handlers, tween and sequence callbacks, delayed and posted work.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/ref.h"

namespace platform {

namespace detail {

// What a bound callable is called on (Object) and with (Signature, without the object).
template <typename M>
struct MemberCall;
template <typename R, typename C, typename... Args>
struct MemberCall<R (C::*)(Args...)> {
  using Object = C;
  using Signature = R(Args...);
};
template <typename R, typename C, typename... Args>
struct MemberCall<R (C::*)(Args...) const> {
  using Object = const C;
  using Signature = R(Args...);
};
template <typename R, typename C, typename... Args>
struct MemberCall<R (C::*)(Args...) noexcept> : MemberCall<R (C::*)(Args...)> {};
template <typename R, typename C, typename... Args>
struct MemberCall<R (C::*)(Args...) const noexcept> : MemberCall<R (C::*)(Args...) const> {};

// A lambda's call operator: its first parameter is the object, the rest are the callback's.
template <typename M>
struct OperatorCall;
template <typename R, typename L, typename Self, typename... Args>
struct OperatorCall<R (L::*)(Self&, Args...) const> {
  using Object = Self;
  using Signature = R(Args...);
};
template <typename R, typename L, typename Self, typename... Args>
struct OperatorCall<R (L::*)(Self&, Args...) const noexcept> : OperatorCall<R (L::*)(Self&, Args...) const> {};

template <typename Signature>
struct WeakInvoker;

template <typename R, typename... Args>
struct WeakInvoker<R(Args...)> {
  // Lock returns something that reads as the object (a pointer or a shared_ptr), null once it is gone.
  template <typename Lock, typename F>
  static std::function<R(Args...)> Make(Lock lock, F f) {
    return [lock = std::move(lock), f = std::move(f)](Args... args) -> R {
      if (auto object = lock()) return std::invoke(f, *object, std::forward<Args>(args)...);
      if constexpr (!std::is_void_v<R>) return R{};
    };
  }
};

}  // namespace detail

// BoundCall<F>::Object is what F is called on, BoundCall<F>::Signature what the callback is called with.
template <typename F>
struct BoundCall : detail::OperatorCall<decltype(&F::operator())> {};
template <typename F>
  requires std::is_member_function_pointer_v<F>
struct BoundCall<F> : detail::MemberCall<F> {};

template <typename T, typename F>
auto BindWeak(std::weak_ptr<T> object, F f) {
  using Call = BoundCall<F>;
  static_assert(std::is_convertible_v<T*, typename Call::Object*>,
                "BindWeak: the callable must take the bound object (or one of its bases) first");
  return detail::WeakInvoker<typename Call::Signature>::Make([object = std::move(object)] { return object.lock(); },
                                                             std::move(f));
}

template <typename T, typename F>
auto BindWeak(const std::shared_ptr<T>& object, F f) {
  return BindWeak(std::weak_ptr<T>(object), std::move(f));
}

template <typename T, typename F>
auto BindWeak(Ref<T> object, F f) {
  using Call = BoundCall<F>;
  static_assert(std::is_convertible_v<T*, typename Call::Object*>,
                "BindWeak: the callable must take the bound object (or one of its bases) first");
  return detail::WeakInvoker<typename Call::Signature>::Make([object = std::move(object)] { return object.Get(); },
                                                             std::move(f));
}

template <typename T, typename F>
  requires std::is_base_of_v<Trackable, T>
auto BindWeak(T* object, F f) {
  return BindWeak(Ref<T>(object), std::move(f));
}

}  // namespace platform
