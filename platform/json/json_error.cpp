/*
 * Builds the error message from source, path and reason, and extends JSON pointer paths by a
 * member or an index. JsonLocation::Fail throws with the path built up so far.
 */
#include "platform/json/json_error.h"

namespace platform::json {

// The base class is initialised first, so the message is put together before the strings are moved
// from.
JsonError::JsonError(std::string source, std::string path, std::string reason)
    : FormatException(source + ": " + path + ": " + reason),
      _source(std::move(source)),
      _path(std::move(path)),
      _reason(std::move(reason)) {}

std::string JoinMember(std::string_view path, std::string_view name) {
  // The root's "/" is dropped before appending, giving "/a" rather than "//a".
  std::string out(path == "/" ? std::string_view() : path);
  out += '/';
  for (const char c : name) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

std::string JoinIndex(std::string_view path, size_t index) {
  std::string out(path == "/" ? std::string_view() : path);
  out += '/';
  out += std::to_string(index);
  return out;
}

void JsonLocation::Fail(std::string reason) const { throw JsonError(_source, _path, std::move(reason)); }

}  // namespace platform::json
