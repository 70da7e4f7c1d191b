#pragma once
// DataFolder: where the player's data lives (the preference store, analytics, crash reports).
//
//   std::filesystem::path folder = DataFolder::Resolve(flags.dataDir);   // created if missing
//
// The folder is, in order of preference: the --data-dir flag when given; $XDG_DATA_HOME/hideaway when
// XDG_DATA_HOME is set to an absolute path (a relative one is ignored, as the XDG rules say);
// $HOME/.local/share/hideaway otherwise. The result is absolute. Resolve creates the folder and its
// parents; when it cannot, or when neither variable nor the flag gives a place, it throws
// InvalidOperationException naming the folder, since the game cannot keep progress without one.
#include <filesystem>
#include <optional>

namespace platform::storage {

class DataFolder {
 public:
  static constexpr const char* kAppFolder = "hideaway";

  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overrideDir);
};

}  // namespace platform::storage
