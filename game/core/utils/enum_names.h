#pragma once
// Names of enumeration values, found at compile time, for texts that store or log a value by name.
//
//   enum class BoosterType { Hint, Magnet };
//   EnumName(BoosterType::Magnet)               // "Magnet"
//   EnumText(static_cast<BoosterType>(7))       // "7": a value without a name reads as its number
//   EnumParse<BoosterType>("Hint")              // BoosterType::Hint (case-sensitive)
//   EnumParse<BoosterType>("1")                 // BoosterType::Magnet: a decimal text is accepted
//
// Names are read from the compiler's text for each candidate value, so only values from
// kEnumNameMin to kEnumNameMax (and inside the underlying type's range) can have a name; a value
// outside reads as unnamed. When two names share a value the first declared wins. Meant for scoped
// enumerations and unscoped ones with a fixed underlying type.
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

inline constexpr int kEnumNameMin = -128;
inline constexpr int kEnumNameMax = 511;

namespace detail {

template <auto V>
constexpr std::string_view RawEnumValueName() {
  // g++ writes "... [with auto V = game::Kind::Hint]" for a named value and "(game::Kind)7" otherwise.
  std::string_view text = __PRETTY_FUNCTION__;
  const auto start = text.find("V = ") + 4;
  const auto end = text.find_first_of(";]", start);
  text = text.substr(start, end - start);
  if (text.empty() || text.front() == '(') return {};
  if (const auto colon = text.rfind("::"); colon != std::string_view::npos) text = text.substr(colon + 2);
  return text;
}

template <typename E>
constexpr int EnumRangeMin() {
  using U = std::underlying_type_t<E>;
  constexpr long long lowest = static_cast<long long>(std::numeric_limits<U>::min());
  return lowest > kEnumNameMin ? static_cast<int>(lowest) : kEnumNameMin;
}

template <typename E>
constexpr int EnumRangeMax() {
  using U = std::underlying_type_t<E>;
  constexpr unsigned long long highest = static_cast<unsigned long long>(std::numeric_limits<U>::max());
  return highest < static_cast<unsigned long long>(kEnumNameMax) ? static_cast<int>(highest) : kEnumNameMax;
}

template <typename E, int Min, int... I>
constexpr auto MakeEnumNameTable(std::integer_sequence<int, I...>) {
  return std::array<std::string_view, sizeof...(I)>{RawEnumValueName<static_cast<E>(Min + I)>()...};
}

template <typename E>
struct EnumNameTable {
  static constexpr int kMin = EnumRangeMin<E>();
  static constexpr int kMax = EnumRangeMax<E>();
  static constexpr auto kNames = MakeEnumNameTable<E, kMin>(std::make_integer_sequence<int, kMax - kMin + 1>{});
};

}  // namespace detail

// The value's name; nothing when it has none.
template <typename E>
  requires std::is_enum_v<E>
constexpr std::optional<std::string_view> EnumName(E value) {
  using Table = detail::EnumNameTable<E>;
  const long long v = static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
  if (v < Table::kMin || v > Table::kMax) return std::nullopt;
  const std::string_view name = Table::kNames[static_cast<size_t>(v - Table::kMin)];
  if (name.empty()) return std::nullopt;
  return name;
}

// The value's name, or its decimal number when it has none.
template <typename E>
  requires std::is_enum_v<E>
std::string EnumText(E value) {
  if (const auto name = EnumName(value)) return std::string(*name);
  return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// A name of E (case-sensitive) or a decimal text within E's underlying type; nothing otherwise.
template <typename E>
  requires std::is_enum_v<E>
std::optional<E> EnumParse(std::string_view text) {
  using Table = detail::EnumNameTable<E>;
  for (size_t i = 0; i < Table::kNames.size(); ++i) {
    if (!Table::kNames[i].empty() && Table::kNames[i] == text) return static_cast<E>(Table::kMin + static_cast<int>(i));
  }
  using U = std::underlying_type_t<E>;
  U number{};
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // An integer parse accepts one leading sign of either kind.
  if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-')) ++first;
  const auto [end, error] = std::from_chars(first, last, number);
  if (first == last || error != std::errc{} || end != last) return std::nullopt;
  return static_cast<E>(number);
}

}  // namespace game
