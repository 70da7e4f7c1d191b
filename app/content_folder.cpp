#include "app/content_folder.h"

#include <stdexcept>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

fs::path ContentFolder::BesideExecutable(const char* argv0) {
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) executable = fs::absolute(argv0 ? argv0 : "", error);
  return executable.parent_path() / kFolderName;
}

fs::path ContentFolder::Resolve(const std::optional<fs::path>& given, const fs::path& besideExecutable) {
  const fs::path folder = given ? *given : besideExecutable;
  std::error_code error;
  // Every content folder has its settings; a folder without them is the wrong one, not a broken one.
  if (!fs::is_directory(folder / "settings", error)) {
    const std::string hint = given ? "check --content-dir" : "build the game again or pass --content-dir DIR";
    throw std::runtime_error("no game content in '" + folder.string() + "' (it has no settings/ folder); " + hint);
  }
  const fs::path absolute = fs::absolute(folder, error);
  return error ? folder : absolute;
}

}  // namespace app
