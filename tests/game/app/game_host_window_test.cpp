// The host in a window, on SDL's dummy video driver: the clock a window runs on, and the way an input
// script's taps take into the game there.
#include "game/app/host/game_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/app/time.h"
#include "platform/storage/memory_preference_store.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::input::PointerEvent;

// Opens a real host window on SDL's dummy driver and checks which clock it runs on and what
// becomes of a scripted tap. Each test calls Open, with or without a script, and then reads the
// host it built. The host keeps its data in a temporary folder that lasts for one test.
class GameHostWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy (ctest sets it)";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
  }
  void TearDown() override {
    // The host goes first, so it no longer exists when its data folder is deleted. After a skipped
    // SetUp it is null and the reset does nothing.
    host.reset();
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }

  void Open(std::optional<std::string> script) {
    GameHostOptions options;
    options.headless = false;
    options.dataDir = dataDir;
    options.contentDir = HIDEAWAY_CONTENT_DIR;
    options.offline = true;
    options.preferenceStore = std::make_shared<platform::storage::MemoryPreferenceStore>();
    if (script) {
      options.inputScript = dataDir / "play.input";
      // The temporary stream is closed at the end of this statement, so the script is fully
      // written before the host is built.
      std::ofstream(*options.inputScript) << *script;
    }
    host = std::make_unique<GameHost>(std::move(options));
  }

  // The process id keeps test processes running side by side out of each other's folder.
  fs::path dataDir = fs::temp_directory_path() / ("hideaway-host-window-" + std::to_string(::getpid()));
  std::unique_ptr<GameHost> host;
};

TEST_F(GameHostWindowTest, AWindowPlayingAScriptStepsExactSixtiethsAndGetsTheTapsThroughTheWindow) {
  Open("tap 2 10.4 20\n");
  ASSERT_NE(host->Stack().Window(), nullptr);
  ASSERT_NE(host->ManualClock(), nullptr) << "the script's frames keep their length, however slow drawing is";
  std::vector<PointerEvent> heard;
  auto listen = host->Input().OnPointer.Subscribe([&](const PointerEvent& e) { heard.push_back(e); });
  for (int frame = 1; frame <= 3; ++frame) {
    host->RunFrame();
    EXPECT_FLOAT_EQ(platform::app::Time::UnscaledDeltaTime(), 1.0f / 60.0f) << frame;
  }
  // The listener holds a reference to the local list while the host lives on until TearDown, so it
  // must be removed here.
  host->Input().OnPointer.Unsubscribe(listen);
  // The mouse has whole pixels only, so 10.4 arriving as 10 shows the tap took the window's way.
  EXPECT_THAT(heard, ::testing::ElementsAre(PointerEvent{PointerEvent::Down, 0, {10, 940}, 0.0f},
                                            PointerEvent{PointerEvent::Up, 0, {10, 940}, 0.0f}));
}

TEST_F(GameHostWindowTest, AWindowWithoutAScriptRunsOnTheSystemClock) {
  Open(std::nullopt);
  ASSERT_NE(host->Stack().Window(), nullptr);
  EXPECT_EQ(host->ManualClock(), nullptr);
}

}  // namespace
}  // namespace game
