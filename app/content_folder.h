#pragma once
// Where the binary reads the game's content: the folder given with --content-dir, or else the
// `content` folder the build places next to the executable (a link to the source tree's content/).
#include <filesystem>
#include <optional>

namespace app {

class ContentFolder {
 public:
  static constexpr const char* kFolderName = "content";

  // The folder next to the running executable; `argv0` is used when the system cannot say.
  static std::filesystem::path BesideExecutable(const char* argv0);

  // The given folder, or `besideExecutable` when none is given. Throws std::runtime_error naming the
  // folder tried when it holds no game content (no settings/ folder inside).
  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& given,
                                       const std::filesystem::path& besideExecutable);
};

}  // namespace app
