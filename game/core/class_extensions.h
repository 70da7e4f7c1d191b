#pragma once
// The guard every constructor applies to each collaborator: a missing one is a programming error
// whose message names the collaborator's type or parameter.
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/exceptions.h"

namespace game {

namespace detail {
template <typename T>
constexpr std::string_view ShortTypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  const auto start = name.find("T = ") + 4;
  const auto end = name.find_first_of(";]", start);
  name = name.substr(start, end - start);
  if (const auto colon = name.rfind("::"); colon != std::string_view::npos) name = name.substr(colon + 2);
  return name;
}
}  // namespace detail

class ClassExtensions {
 public:
  template <typename T>
  static const std::shared_ptr<T>& ThrowIfNull(const std::shared_ptr<T>& value) {
    if (!value) throw platform::ArgumentNullException(std::string(detail::ShortTypeName<T>()));
    return value;
  }
  // The older form that names the parameter instead of the type.
  template <typename T>
  static const std::shared_ptr<T>& ThrowIfNull(const std::shared_ptr<T>& value, std::string_view parameter) {
    if (!value) throw platform::ArgumentNullException(std::string(parameter));
    return value;
  }
};

}  // namespace game
