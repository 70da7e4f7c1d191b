#pragma once
// Format("{0} of {1}", a, b): numbered placeholders as the game's texts write them.
// "{{" and "}}" are literal braces; a placeholder whose index has no argument, or anything else
// between braces, stays as written. Formatting never throws.
// Values: integers in decimal, floats and doubles in their shortest round-trip form ("1.5", "100"),
// bools as "True"/"False", strings as they are.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string ToInvariantString(double v);
std::string ToInvariantString(float v);
inline std::string ToInvariantString(bool v) { return v ? "True" : "False"; }
inline std::string ToInvariantString(const std::string& v) { return v; }
inline std::string ToInvariantString(std::string_view v) { return std::string(v); }
inline std::string ToInvariantString(const char* v) { return v ? v : ""; }
template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToInvariantString(T v) {
  return std::to_string(v);
}
inline std::string ToInvariantString(char v) { return std::string(1, v); }

std::string FormatList(std::string_view pattern, const std::vector<std::string>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::vector<std::string>{ToInvariantString(args)...});
}

}  // namespace platform
