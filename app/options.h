#pragma once
// Command-line flags of the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  // A headless frame lasts 1/60 s of game time times this, so a time scale of 4 plays a level's
  // countdown in a quarter of the frames. The engine clamps frames longer than 1/3 s.
  static constexpr double kMaximumTimeScale = 20.0;

  bool headless = false;
  bool forceWindow = false;
  std::optional<int64_t> frames;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> contentDir;
  std::optional<std::filesystem::path> inputScript;
  double timeScale = 1.0;
  bool offline = false;
  bool autoConsent = false;
  bool help = false;
};

// Throws std::invalid_argument with a message that names the flag.
Options ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace app
