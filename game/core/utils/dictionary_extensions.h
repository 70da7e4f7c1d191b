#pragma once
// Text forms of maps for logs and for the analytics "parameters" value.
//
//   DictionaryExtensions::ParseViaSlash(map)    // {a: 1, b: "x"} -> "a:1/b:x"      (empty -> "")
//   DictionaryExtensions::ToDebugString(map)    // {a: 1, b: 2}   -> "{a:1,b:2,}"   (empty -> "{}")
//
// A map is any range of key/value pairs in its own enumeration order (std::map, a vector of pairs,
// an insertion-ordered parameter list), or an object whose Entries() is such a range. Values are
// written by ValueText: integers in decimal, floats in their shortest round-trip form with a point
// ("1.5"), truth values as True/False, enumerations by name (by number when unnamed), texts as
// they are, variants by their held value, and a missing value (empty optional, null pointer) as
// nothing. Keys are written the same way.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "game/core/utils/enum_names.h"
#include "platform/base/format.h"

namespace game {

class DictionaryExtensions {
 public:
  template <typename V>
  static std::string ValueText(const V& value);

  template <typename Map>
  static std::string ParseViaSlash(const Map& map) {
    std::string text;
    for (const auto& [key, value] : EntriesOf(map)) {
      text += '/';
      text += ValueText(key);
      text += ':';
      text += ValueText(value);
    }
    if (!text.empty()) text.erase(0, 1);
    return text;
  }

  template <typename Map>
  static std::string ToDebugString(const Map& map) {
    std::string text = "{";
    for (const auto& [key, value] : EntriesOf(map)) {
      text += ValueText(key);
      text += ':';
      text += ValueText(value);
      text += ',';
    }
    text += '}';
    return text;
  }

 private:
  template <typename Map>
  static const auto& EntriesOf(const Map& map) {
    if constexpr (requires { map.Entries(); }) {
      return map.Entries();
    } else {
      return map;
    }
  }
};

namespace detail {
template <typename V>
struct IsVariant : std::false_type {};
template <typename... A>
struct IsVariant<std::variant<A...>> : std::true_type {};
template <typename V>
struct IsOptional : std::false_type {};
template <typename A>
struct IsOptional<std::optional<A>> : std::true_type {};
}  // namespace detail

template <typename V>
std::string DictionaryExtensions::ValueText(const V& value) {
  if constexpr (detail::IsVariant<V>::value) {
    return std::visit([](const auto& held) { return ValueText(held); }, value);
  } else if constexpr (detail::IsOptional<V>::value) {
    return value ? ValueText(*value) : std::string();
  } else if constexpr (std::is_enum_v<V>) {
    return EnumText(value);
  } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
    return std::string(value);
  } else if constexpr (std::is_same_v<std::decay_t<V>, const char*> || std::is_same_v<std::decay_t<V>, char*>) {
    return value ? std::string(value) : std::string();
  } else if constexpr (std::is_pointer_v<V> || requires { value.get(); }) {
    return value ? ValueText(*value) : std::string();
  } else {
    return platform::ToInvariantString(value);
  }
}

}  // namespace game
