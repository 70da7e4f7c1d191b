#pragma once
// Content keys: a path under content/ without its extension, "pictures/regular/meadow/items".
//
//   if (auto reason = ContentKeyProblem(key)) Log::Error("[Level] bad key: " + *reason);
//
// A key is rejected when it is empty, starts with "/", holds a backslash or a NUL, has an empty
// segment ("a//b", a trailing "/"), or has a "." or ".." segment. Whether a valid key's file stays
// inside the content folder once symlinks are followed is the store's check (ContentStore::Resolve).
#include <optional>
#include <string>
#include <string_view>

namespace platform::content {

// Why the key is rejected ("it contains a \"..\" segment"), or nothing for a good key.
std::optional<std::string> ContentKeyProblem(std::string_view key);

}  // namespace platform::content
