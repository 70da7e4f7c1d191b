#pragma once
// Internal: constructor injection. Reads T::Inject (a Deps<...> list), resolves each entry through the
// container, left to right and depth-first, and calls T's constructor with the results.
//
// The container type is a template parameter only so this header can be read before Container is
// complete; it is always platform::di::Container.
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/tracked.h"
#include "platform/di/deps.h"

namespace platform::di::detail {

template <typename T>
concept HasInjectList = requires {
  typename T::Inject;
};

template <typename L>
struct IsDeps : std::false_type {};
template <typename... Ts>
struct IsDeps<Deps<Ts...>> : std::true_type {};

// How one Deps entry becomes one constructor argument.
template <typename D>
struct Injected {
  using Type = std::shared_ptr<D>;
  template <typename C>
  static Type Get(C& container) {
    return container.template Resolve<D>();
  }
};

template <typename I>
struct Injected<All<I>> {
  using Type = std::vector<std::shared_ptr<I>>;
  template <typename C>
  static Type Get(C& container) {
    return container.template ResolveAll<I>();
  }
};

template <typename I>
struct Injected<Optional<I>> {
  using Type = std::shared_ptr<I>;
  template <typename C>
  static Type Get(C& container) {
    return container.template TryResolve<I>();
  }
};

// A Trackable service is owned so that it reads as gone before its own members die (tracked.h).
template <typename T, typename... Args>
std::shared_ptr<T> MakeShared(Args&&... args) {
  if constexpr (std::is_base_of_v<Trackable, T>) {
    return MakeSharedTracked<T>(std::forward<Args>(args)...);
  } else {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }
}

template <typename T, typename L>
struct InjectTraits;
template <typename T, typename... Ds>
struct InjectTraits<T, Deps<Ds...>> {
  static constexpr bool kConstructible = std::is_constructible_v<T, typename Injected<Ds>::Type...>;

  template <typename C>
  static std::shared_ptr<T> Make(C& container) {
    // A braced list is evaluated left to right, which gives the promised creation order; the arguments
    // of a plain call would be evaluated in an unspecified order.
    std::tuple<typename Injected<Ds>::Type...> args{Injected<Ds>::Get(container)...};
    return std::apply([](auto&&... a) { return MakeShared<T>(std::move(a)...); }, std::move(args));
  }
};

// True when the container can make T itself (as opposed to needing FromInstance or FromMethod).
template <typename T>
constexpr bool CanConstruct() {
  if constexpr (std::is_abstract_v<T>) {
    return false;
  } else if constexpr (HasInjectList<T>) {
    // A wrong list is reported by CheckInjectList; answering false here keeps that the only error.
    if constexpr (IsDeps<typename T::Inject>::value) {
      return InjectTraits<T, typename T::Inject>::kConstructible;
    } else {
      return false;
    }
  } else {
    return std::is_default_constructible_v<T>;
  }
}

template <typename T>
constexpr void CheckInjectList() {
  if constexpr (HasInjectList<T>) {
    static_assert(IsDeps<typename T::Inject>::value, "T::Inject must be a platform::di::Deps<...> list");
    static_assert(InjectTraits<T, typename T::Inject>::kConstructible,
                  "T's constructor does not take what T::Inject names, in that order: shared_ptr<A> for A, "
                  "vector<shared_ptr<I>> for All<I>, shared_ptr<T> for Optional<T>");
  }
}

template <typename T, typename C>
std::shared_ptr<T> Construct(C& container) {
  if constexpr (HasInjectList<T>) {
    return InjectTraits<T, typename T::Inject>::Make(container);
  } else {
    return MakeShared<T>();
  }
}

}  // namespace platform::di::detail
