/*
 * Turns floating-point values into text and fills numbered placeholders in one pass from left to
 * right. Inserted arguments are not scanned again, so braces inside them stay as they are.
 */
#include "platform/base/format.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {
template <typename F>
std::string ShortestText(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // std::to_chars ignores the locale and writes no terminating null, so the string is built from
  // the end pointer.
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}
}  // namespace

std::string ToInvariantString(double v) { return ShortestText(v); }
std::string ToInvariantString(float v) { return ShortestText(v); }

std::string FormatList(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and not as the
    // argument.
    if (ch == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (ch == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (ch == '{') {
      const size_t close = pattern.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1) {
        const std::string_view digits = pattern.substr(i + 1, close - i - 1);
        size_t index = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The whole text between the braces must be a number, so "{0:x}" fails here. Then only its
        // opening brace is copied below and the scan continues right after it.
        if (ec == std::errc() && ptr == digits.data() + digits.size() && index < args.size()) {
          out += args[index];
          i = close;
          continue;
        }
      }
    }
    out += ch;
  }
  return out;
}

}  // namespace platform
