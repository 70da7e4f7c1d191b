#pragma once
// ClassExtensions::ThrowIfNull: the guard every constructor applies to each collaborator.
//
//   GameLoader::GameLoader(std::shared_ptr<ViewBuilder> viewBuilder, ...)
//       : _viewBuilder(ClassExtensions::ThrowIfNull(viewBuilder)) {}     // missing: "... 'ViewBuilder'"
//
// A missing value is a programming error: ArgumentNullException, whose parameter name is the short
// name of the pointed-to type (no namespace). Anything else comes back unchanged. Works for
// shared_ptr, unique_ptr, raw pointers, Ref<T> and std::function (named by its own type).
// It is the only guard form: a message that names the type reads the same from every constructor,
// and a parameter name could drift from the code it names.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/utils/type_names.h"
#include "platform/base/exceptions.h"
#include "platform/base/ref.h"

namespace game {

namespace detail {

template <typename P>
struct NullableTarget {
  using type = P;
};
template <typename T>
struct NullableTarget<std::shared_ptr<T>> {
  using type = T;
};
template <typename T, typename D>
struct NullableTarget<std::unique_ptr<T, D>> {
  using type = T;
};
template <typename T>
struct NullableTarget<T*> {
  using type = T;
};
template <typename T>
struct NullableTarget<platform::Ref<T>> {
  using type = T;
};

}  // namespace detail

class ClassExtensions {
 public:
  template <typename P>
    requires requires(const P& p) { static_cast<bool>(p); }
  static const P& ThrowIfNull(const P& value) {
    using Target = std::remove_cv_t<typename detail::NullableTarget<P>::type>;
    if (!static_cast<bool>(value)) throw platform::ArgumentNullException(std::string(ShortTypeName<Target>()));
    return value;
  }
};

}  // namespace game
