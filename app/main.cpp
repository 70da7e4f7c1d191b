// hideaway: the game in a window, or headless for tests and demos.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/content_folder.h"
#include "app/options.h"
#include "game/app/host/game_host.h"
#include "platform/app/log.h"
#include "platform/storage/data_folder.h"

namespace {
// A variable that is set but empty counts as no display, hence the second test on each pointer;
// either windowing system is enough.
bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}
}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hideaway: %s\n%s", e.what(), app::UsageText());
    return 2;
  }
  if (options.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }

  game::GameHostOptions host;
  host.headless = options.headless || (!options.forceWindow && !HasDisplay());
  // A window runs on the system clock; only headless frames have a length of their own.
  if (!host.headless && options.timeScale != 1.0) {
    std::fprintf(stderr, "hideaway: --time-scale needs a headless run (add --headless)\n");
    return 2;
  }
  host.timeScale = options.timeScale;
  // Headless there is no player to tap the privacy dialog, so the run accepts it as one would.
  host.autoConsent = options.autoConsent || host.headless;
  host.frames = options.frames;
  host.screenshot = options.screenshot;
  host.inputScript = options.inputScript;
  host.offline = options.offline;
  if (host.headless && !options.frames) {
    platform::Log::Info("[Hideaway] No display: running a headless demo of 600 frames.");
    host.frames = 600;
  }

  try {
    host.contentDir = app::ContentFolder::Resolve(options.contentDir, app::ContentFolder::BesideExecutable(argv[0]));
    host.dataDir = platform::storage::DataFolder::Resolve(options.dataDir);
    game::GameHost game(std::move(host));
    game.Start();
    const int64_t frames = game.Run();
    platform::Log::Info("[Hideaway] Ran " + std::to_string(frames) + " frames; shut down cleanly.");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hideaway: %s\n", e.what());
    return 1;
  }
  return 0;
}
