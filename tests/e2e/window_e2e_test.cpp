// The player's way through level 1, found in-process as the headless test finds it, replayed by the
// real binary in a window: xvfb-run gives the run a display of its own, SDL opens the window on
// x11, and the script's taps reach the game as mouse events through the window's event pump.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "platform/json/json_text.h"
#include "tests/e2e/binary_run.h"
#include "tests/e2e/player_moves.h"
#include "tests/e2e/player_script.h"
#include "tests/support/headless_game.h"
#include "tests/support/screenshot_pixels.h"

namespace {

namespace fs = std::filesystem;
using platform::json::Json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class WindowRun : public e2e::BinaryRun {
 protected:
  WindowRun() { game.Start(); }

  // The window replays the script a few frames past its end and saves its last frame next to the
  // other end-to-end screenshots, to look at.
  void ReplayInAWindow(const std::string& name) {
    const auto script = dataDir / (name + ".input");
    std::ofstream(script) << player.Text();
    const auto screenshots = fs::current_path() / "screenshots";
    fs::create_directories(screenshots);
    screenshot = screenshots / ("e2e_" + name + ".png");
    fs::remove(screenshot);
    ASSERT_EQ(RunInWindow("--auto-consent --frames " + std::to_string(player.Frame() + 30) + " --input " +
                          Quoted(script) + " --screenshot " + Quoted(screenshot)),
              0)
        << Output();
  }

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  e2e::PlayerScript player{game};
  e2e::PlayerMoves moves{game, player};
  fs::path screenshot;
};

TEST_F(WindowRun, TheBinaryInAWindowWinsLevelOneByMouseClicksAndSavesTheNextLevelAndAStar) {
  moves.TapPlayFromTheMenu();
  ASSERT_EQ(moves.Presenter().Model().Number(), 1);
  moves.WinTheRegularLevelAndLeave();
  if (HasFatalFailure()) return;

  ReplayInAWindow("window_win");
  if (HasFatalFailure()) return;
  EXPECT_THAT(Output(), HasSubstr("[Window] Opened 540x960 on the x11 video driver")) << "a real window opened";
  EXPECT_EQ(Read("player_level"), "2");
  const Json data = platform::json::ParseText(Read("data"), "data");
  EXPECT_EQ(data["player_stars"]["StarsCount"], 1);
  const auto finishes = AnalyticsLines("level_finish");
  ASSERT_EQ(finishes.size(), 1u) << Output();
  EXPECT_EQ(finishes[0]["params"]["result"], "win");
  EXPECT_EQ(finishes[0]["params"]["level_number"], 1);
  ASSERT_TRUE(fs::exists(screenshot)) << Output();
  EXPECT_GT(fs::file_size(screenshot), 10000u) << "the menu, not an empty frame";
  // The simulated SDK's banner placeholder sits at the bottom centre of the menu, drawn over the game
  // in its slate colour, left of its caption.
  const testing_support::PixelColour banner =
      testing_support::ScreenshotPixels(screenshot).MeanColour({0.10f, 0.935f, 0.18f, 0.985f});
  EXPECT_NEAR(banner.r, 41, 20);
  EXPECT_NEAR(banner.g, 46, 20);
  EXPECT_NEAR(banner.b, 56, 20);
  EXPECT_THAT(LeaksOfOurCode(), IsEmpty());
}

// No display is needed to see a window fail: SDL is handed a video driver that does not exist.
class WindowlessRun : public e2e::BinaryRun {};

TEST_F(WindowlessRun, AWindowThatCannotOpenEndsTheRunWithTheReason) {
  const std::string command = "SDL_VIDEODRIVER=no-such-driver " + std::string(HIDEAWAY_BINARY) +
                              " --window --offline --frames 10 --data-dir " + Quoted(dataDir) + " > " +
                              Quoted(dataDir / "out.log") + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << Output();
  EXPECT_EQ(WEXITSTATUS(status), 1) << Output();
  EXPECT_THAT(Output(), HasSubstr("no-such-driver not available"));
  EXPECT_THAT(Output(), HasSubstr("hideaway: [EngineStack] The window could not open"));
}

}  // namespace
