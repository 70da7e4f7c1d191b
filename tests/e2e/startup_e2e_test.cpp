#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/json/json_text.h"
#include "platform/storage/sqlite_preference_store.h"

namespace {

namespace fs = std::filesystem;

class HeadlessRun : public ::testing::Test {
 protected:
  HeadlessRun()
      : dataDir(fs::temp_directory_path() / ("hideaway-e2e-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
  }
  ~HeadlessRun() override { fs::remove_all(dataDir); }

  int Run(const std::string& flags) {
    const std::string command = std::string(HIDEAWAY_BINARY) + " --headless --offline --data-dir '" +
                                dataDir.string() + "' " + flags + " > '" + (dataDir / "out.log").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<platform::json::Json> TechnicalLines() const {
    std::vector<platform::json::Json> lines;
    std::ifstream in(dataDir / "analytics.jsonl");
    std::string line;
    while (std::getline(in, line)) {
      auto json = platform::json::ParseText(line, "analytics.jsonl");
      if (json.value("name", "") == "technical") lines.push_back(json);
    }
    return lines;
  }

  fs::path dataDir;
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
  EXPECT_GT(fs::file_size(dataDir / "menu.png"), 1000u);
  EXPECT_TRUE(fs::exists(dataDir / "prefs.sqlite3"));
}

TEST_F(HeadlessRun, TheSecondStartIsNoLongerAFirstLaunch) {
  ASSERT_EQ(Run("--frames 120"), 0);
  fs::remove(dataDir / "analytics.jsonl");
  ASSERT_EQ(Run("--frames 120"), 0);
  const auto lines = TechnicalLines();
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& line : lines) EXPECT_EQ(line["params"]["first_start"], false);

  // One session per run; play time counts the seconds of game time the frames made (2 x 2 s).
  platform::storage::SqlitePreferenceStore prefs(dataDir / "prefs.sqlite3");
  EXPECT_EQ(prefs.GetString("sessions_count"), "2");
  EXPECT_EQ(prefs.GetString("playtime"), "4");
}

TEST_F(HeadlessRun, BadFlagsAndBadInputScriptsFailWithAMessage) {
  EXPECT_EQ(Run("--frames zero"), 2);
  std::ofstream(dataDir / "bad.txt") << "tap 10 20\n";
  EXPECT_NE(Run("--frames 10 --input '" + (dataDir / "bad.txt").string() + "'"), 0);
  std::ifstream log(dataDir / "out.log");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("input script line 1"), std::string::npos) << text;
}

}  // namespace
