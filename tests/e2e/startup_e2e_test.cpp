#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/binary_run.h"
#include "tests/support/screenshot_pixels.h"

namespace {

namespace fs = std::filesystem;

class HeadlessRun : public e2e::BinaryRun {
 protected:
  std::vector<platform::json::Json> TechnicalLines() const { return AnalyticsLines("technical"); }
};

TEST_F(HeadlessRun, ThreeHundredFramesReachTheMenuAndExitCleanly) {
  ASSERT_EQ(Run("--frames 300 --screenshot '" + (dataDir / "menu.png").string() + "'"), 0);

  const auto lines = TechnicalLines();
  ASSERT_EQ(lines.size(), 4u);
  const std::vector<std::string> expected = {"01_app_start", "02_init_start", "03_init_finish",
                                             "06_main_screen_shown"};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["params"]["step_name"], expected[i]);
    EXPECT_EQ(lines[i]["params"]["first_start"], true);
  }
  // The menu HUD's stars pill, and the sky beside it (the same without the HUD).
  EXPECT_TRUE(
      testing_support::ScreenshotShows(dataDir / "menu.png", {0.63f, 0.025f, 0.82f, 0.07f}, {0.40f, 0.025f, 0.58f, 0.07f}));
  EXPECT_TRUE(fs::exists(dataDir / "prefs.sqlite3"));
}

TEST_F(HeadlessRun, TheSecondStartIsNoLongerAFirstLaunch) {
  ASSERT_EQ(Run("--frames 120"), 0);
  // Only the log is removed, so the four lines counted below belong to the second run alone while
  // the first run's saved preferences stay in place.
  fs::remove(dataDir / "analytics.jsonl");
  ASSERT_EQ(Run("--frames 120"), 0);
  const auto lines = TechnicalLines();
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& line : lines) EXPECT_EQ(line["params"]["first_start"], false);

  // One session per run; play time counts the seconds of game time the frames made (2 x 2 s).
  EXPECT_EQ(Read("sessions_count"), "2");
  EXPECT_EQ(Read("playtime"), "4");
}

TEST_F(HeadlessRun, TheTimeScaleMakesEachFrameLongerInGameTime) {
  // 120 frames at four times 1/60 s: the play time counts 8 s where a normal run counts 2.
  ASSERT_EQ(Run("--frames 120 --time-scale 4"), 0) << Output();
  EXPECT_EQ(Read("playtime"), "8");
  EXPECT_EQ(TechnicalLines().size(), 4u) << "the start-up runs through to the menu as it does at time scale 1";
}

TEST_F(HeadlessRun, AGivenContentFolderIsReadAndOneWithoutContentIsNamed) {
  ASSERT_EQ(Run("--frames 120 --content-dir " + Quoted(HIDEAWAY_CONTENT_DIR)), 0) << Output();
  EXPECT_EQ(TechnicalLines().size(), 4u);

  const fs::path empty = dataDir / "no-content";
  fs::create_directories(empty);
  EXPECT_EQ(Run("--frames 10 --content-dir " + Quoted(empty)), 1);
  EXPECT_NE(Output().find("no game content in '" + empty.string() + "'"), std::string::npos) << Output();
}

TEST_F(HeadlessRun, BadFlagsAndBadInputScriptsFailWithAMessage) {
  EXPECT_EQ(Run("--frames zero"), 2);
  EXPECT_EQ(Run("--frames 10 --time-scale 0"), 2);
  EXPECT_NE(Output().find("--time-scale expects a number above 0"), std::string::npos) << Output();
  std::ofstream(dataDir / "bad.txt") << "tap 10 20\n";
  EXPECT_NE(Run("--frames 10 --input '" + (dataDir / "bad.txt").string() + "'"), 0);
  EXPECT_NE(Output().find("input script line 1"), std::string::npos) << Output();
}

}  // namespace

// --offline touches no network: the whole run, start-up, menu and a level's worth of frames, opens no
// internet socket (the network clock, the consent check and the simulated SDKs stay local).
TEST_F(HeadlessRun, AnOfflineRunOpensNoInternetSocket) {
  ASSERT_EQ(std::system("command -v strace > /dev/null 2>&1"), 0)
      << "strace is missing: scripts/install-deps installs it";
  const fs::path trace = dataDir / "trace.txt";
  // The leak checker cannot run under a tracer; this run looks at sockets only.
  ASSERT_EQ(Run("--frames 600", "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f -qq "
                                "-e trace=socket,connect -o " + Quoted(trace)),
            0)
      << Output();
  std::ifstream file(trace);
  ASSERT_TRUE(file) << "strace wrote no trace";
  std::string line;
  std::vector<std::string> internet;
  while (std::getline(file, line)) {
    if (line.find("AF_INET") != std::string::npos) internet.push_back(line);
  }
  EXPECT_TRUE(internet.empty()) << internet.front();
}
