#pragma once
// Command-line flags of the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool forceWindow = false;
  std::optional<int64_t> frames;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> contentDir;
  std::optional<std::filesystem::path> inputScript;
  bool offline = false;
  bool autoConsent = false;
  bool help = false;
};

// Throws std::invalid_argument with a message that names the flag.
Options ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace app
