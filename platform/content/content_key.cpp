/*
 * Checks a content key purely as text, without touching the disk: tests on the whole key come
 * first, then a walk over the segments between slashes, and the first problem found is returned.
 */
#include "platform/content/content_key.h"

namespace platform::content {

std::optional<std::string> ContentKeyProblem(std::string_view key) {
  if (key.empty()) return "it is empty";
  if (key.front() == '/') return "it starts with \"/\"; keys are relative to the content folder";
  if (key.find('\\') != std::string_view::npos) return "it contains a backslash; keys use \"/\"";
  if (key.find('\0') != std::string_view::npos) return "it contains a NUL character";
  size_t start = 0;
  while (true) {
    const size_t slash = key.find('/', start);
    // "a/b" yields "a", then "b" from position 2. For "a/" the second start equals the size, which
    // substr allows, and the empty segment is rejected.
    const std::string_view segment = key.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (segment.empty()) return "it has an empty segment";
    if (segment == "..") return "it contains a \"..\" segment";
    if (segment == ".") return "it contains a \".\" segment";
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return std::nullopt;
}

}  // namespace platform::content
