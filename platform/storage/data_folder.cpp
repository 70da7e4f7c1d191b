/*
 * Turns an optional override and two environment variables into an existing, absolute folder.
 * Choose only decides the place and throws when there is none; Resolve then normalises the path,
 * creates it and throws when that fails.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::storage {

namespace {

// Unset, empty and relative values all give nullopt, so Choose moves on: with XDG_DATA_HOME=data
// it goes on to HOME.
std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::filesystem::path Choose(const std::optional<std::filesystem::path>& overrideDir) {
  if (overrideDir) {
    // An empty override is an error, not a fall-through to the variables.
    if (overrideDir->empty()) throw ArgumentException("DataFolder::Resolve: the --data-dir folder is empty");
    // A relative override is taken from the working directory: in /work, "saves" becomes
    // /work/saves.
    return std::filesystem::absolute(*overrideDir);
  }
  if (auto xdg = AbsoluteVariable("XDG_DATA_HOME")) return *xdg / DataFolder::kAppFolder;
  if (auto home = AbsoluteVariable("HOME")) return *home / ".local" / "share" / DataFolder::kAppFolder;
  throw InvalidOperationException(
      "[DataFolder] No place for player data: neither XDG_DATA_HOME nor HOME is set to an absolute path; "
      "pass --data-dir");
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& overrideDir) {
  // Dot segments are folded by text alone: /a/b/../c becomes /a/c, and b is not created.
  std::filesystem::path folder = Choose(overrideDir).lexically_normal();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    const std::string reason = error ? error.message() : "it exists and is not a folder";
    throw InvalidOperationException(Format("[DataFolder] Cannot create the data folder '{0}': {1}", folder.string(), reason));
  }
  return folder;
}

}  // namespace platform::storage
