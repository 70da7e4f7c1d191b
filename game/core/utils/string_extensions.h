#pragma once
// StringExtensions::IsEmpty: true for a missing text, the empty text and a text of white space only.
//
//   StringExtensions::IsEmpty("   ")          // true
//   StringExtensions::IsEmpty(nullptr)        // true: a missing text
//   StringExtensions::IsEmpty(std::nullopt)   // true
//   StringExtensions::IsEmpty("a")            // false
//
// White space is the ASCII set (space, tab, line feed, vertical tab, form feed, carriage return)
// plus the UTF-8 no-break space and the other Unicode space characters a string table may hold.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class StringExtensions {
 public:
  static bool IsEmpty(std::string_view text);
  static bool IsEmpty(const char* text) { return text == nullptr || IsEmpty(std::string_view(text)); }
  static bool IsEmpty(const std::string& text) { return IsEmpty(std::string_view(text)); }
  static bool IsEmpty(const std::optional<std::string>& text) { return !text || IsEmpty(std::string_view(*text)); }
  static bool IsEmpty(std::nullptr_t) { return true; }
};

}  // namespace game
