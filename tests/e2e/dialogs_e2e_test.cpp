// The dialogs around a level in the real binary: a level left through its pause (settings, main menu,
// the exit dialog) costs a life; an offline run of a returning player shows the no-internet dialog.
// As in the player runs, the taps are found in-process first and replayed by the binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/states/game_manager.h"
#include "game/ui/dialogs/exit/exit_dialog.h"
#include "game/ui/dialogs/settings/settings_dialog.h"
#include "game/ui/screens/game_screen.h"
#include "platform/gui/button.h"
#include "platform/json/json_text.h"
#include "platform/storage/sqlite_preference_store.h"
#include "tests/e2e/binary_run.h"
#include "tests/e2e/player_moves.h"
#include "tests/e2e/player_script.h"
#include "tests/support/headless_game.h"
#include "tests/support/scene_query.h"

namespace {

using platform::json::Json;

std::filesystem::path Screenshots() {
  const auto folder = std::filesystem::current_path() / "screenshots";
  std::filesystem::create_directories(folder);
  return folder;
}

class DialogsRun : public e2e::BinaryRun {
 protected:
  static constexpr double kTimeScale = 4.0;

  DialogsRun() {
    game.Start();
    gameManager = game.Resolve<game::GameManager>();
  }

  void ReplayInTheBinary(const std::string& name) {
    const auto script = dataDir / (name + ".input");
    std::ofstream(script) << player.Text();
    ASSERT_EQ(Run("--auto-consent --time-scale " + std::to_string(kTimeScale) + " --frames " +
                  std::to_string(player.Frame() + 30) + " --input " + Quoted(script) + " --screenshot " +
                  Quoted(Screenshots() / ("e2e_" + name + ".png"))),
              0)
        << Output();
  }

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr, .timeScale = kTimeScale}};
  e2e::PlayerScript player{game};
  std::shared_ptr<game::GameManager> gameManager;
  e2e::PlayerMoves moves{game, player};
};

TEST_F(DialogsRun, TheBinaryLeavesALevelThroughPauseSettingsAndTheExitDialogAndALifeIsSpent) {
  moves.LeaveALevelThroughPause();
  if (HasFatalFailure()) return;

  ReplayInTheBinary("pause_leave");
  EXPECT_EQ(Read("player_level"), "1");
  const Json data = platform::json::ParseText(Read("data"), "data");
  EXPECT_EQ(data["player_lifes"]["LivesCount"], 4);
  const auto finishes = AnalyticsLines("level_finish");
  ASSERT_EQ(finishes.size(), 1u) << Output();
  EXPECT_EQ(finishes[0]["params"]["result"], "leave");
  bool exitClicked = false;
  for (const auto& line : AnalyticsLines("pop_up")) {
    exitClicked |= line["params"]["pop_up_id"] == "exit_dialog" && line["params"]["result"] == "clicked";
  }
  EXPECT_TRUE(exitClicked) << Output();
}

// A returning player (past the first run and its first day) at a level the rule blocks (a multiple of
// three): the offline profile reports the network down, and the menu shows the dialog. No network is
// touched: --offline starts no probe.
TEST_F(DialogsRun, AnOfflineRunOfAReturningPlayerShowsTheNoInternetDialogInTheMenu) {
  {
    platform::storage::SqlitePreferenceStore store(platform::storage::SqlitePreferenceStore::FileIn(dataDir));
    store.SetString("is_gdpr_applied", "true");
    store.SetString("is_first_launch", "false");
    store.SetString("first_launch_timestamp", "1");
    store.SetString("player_level", "3");
  }
  ASSERT_EQ(Run("--frames 300 --screenshot " + Quoted(Screenshots() / "e2e_no_internet.png")), 0) << Output();
  int shown = 0;
  for (const auto& line : AnalyticsLines("pop_up")) {
    if (line["params"]["pop_up_id"] != "no_internet_dialog") continue;
    EXPECT_EQ(line["params"]["show_reason"], "disconnected_in_menu");
    EXPECT_EQ(line["params"]["result"], "showed");
    ++shown;
  }
  EXPECT_EQ(shown, 1) << Output();
  EXPECT_NE(Output().find("Offline profile: no probe runs"), std::string::npos) << Output();
}

}  // namespace
