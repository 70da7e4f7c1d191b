// Lives running out and coming back in the real binary: a new player leaves the first level through
// its pause until no life is left, the play button then opens the lives dialog, its free life comes
// from a rewarded ad, and the level is played again and won. As in the player runs, the taps are
// found in-process first and replayed by the binary.
//
// The simulated ads stay offline-safe (--offline cuts only the game's network, not the simulation),
// but their random model may close a rewarded ad early or fail to show it. Both games read a copy
// of the content whose simulation never does either, so the run does not hang on the seed's draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/states/game_manager.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/lives/lives_service.h"
#include "game/ui/dialogs/exit/exit_dialog.h"
#include "game/ui/dialogs/lives/lives_dialog.h"
#include "game/ui/dialogs/lives/lives_dialog_view_model.h"
#include "game/ui/dialogs/settings/settings_dialog.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/tabs/regular/ui_regular_tab.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/gui/button.h"
#include "platform/json/json_text.h"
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

// The shipped content with a rewarded ad that always shows and is always watched to its end.
std::filesystem::path ContentWithWatchedRewardedAds(const std::filesystem::path& folder) {
  const auto content = folder / "content";
  std::filesystem::copy(HIDEAWAY_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  const auto file = content / "settings" / "sdk_simulation.json";
  std::ifstream in(file);
  Json settings = platform::json::ParseText(std::string(std::istreambuf_iterator<char>(in), {}), file.string());
  in.close();
  settings["ads"]["fill_rate"] = 1.0;
  settings["ads"]["error_rate"] = 0.0;
  settings["ads"]["display_failure_rate"] = 0.0;
  settings["ads"]["rewarded_early_close_probability"] = 0.0;
  std::ofstream(file) << settings.dump(2);
  return content;
}

class LivesRun : public e2e::BinaryRun {
 protected:
  static constexpr double kTimeScale = 4.0;

  LivesRun() {
    game.Start();
    gameManager = game.Resolve<game::GameManager>();
    lives = game.Resolve<game::LivesService>();
  }

  void ReplayInTheBinary(const std::string& name) {
    const auto script = dataDir / (name + ".input");
    std::ofstream(script) << player.Text();
    ASSERT_EQ(Run("--auto-consent --content-dir " + Quoted(content) + " --time-scale " + std::to_string(kTimeScale) +
                  " --frames " + std::to_string(player.Frame() + 30) + " --input " + Quoted(script) +
                  " --screenshot " + Quoted(Screenshots() / ("e2e_" + name + ".png"))),
              0)
        << Output();
  }

  std::filesystem::path content = ContentWithWatchedRewardedAds(dataDir);
  testing_support::HeadlessGame game{
      {.autoConsent = true, .store = nullptr, .timeScale = kTimeScale, .contentDir = content}};
  e2e::PlayerScript player{game};
  std::shared_ptr<game::GameManager> gameManager;
  std::shared_ptr<game::LivesService> lives;
  e2e::PlayerMoves moves{game, player};
};

TEST_F(LivesRun, TheBinarySpendsEveryLifeTakesTheFreeOneThroughARewardedAdAndPlaysAgain) {
  const int32_t maxLives = lives->MaxLives();
  for (int left = maxLives; left > 0; --left) {
    moves.LeaveALevelThroughPause();
    if (HasFatalFailure()) return;
    ASSERT_EQ(lives->LivesCount(), left - 1) << "each leave costs a life, and none came back meanwhile";
  }

  // At no lives the play button opens the lives dialog instead of a level, in its no-lives layout.
  moves.WaitForTheMenu();
  if (HasFatalFailure()) return;
  auto* tab = moves.Find<game::UIRegularTab>();
  ASSERT_NE(tab, nullptr);
  player.Tap(testing_support::ScreenCentreOf(tab->PlayButton()->gameObject()));
  auto viewModels = game.Resolve<game::ViewModelService>();
  std::shared_ptr<game::LivesDialogViewModel> model;
  ASSERT_TRUE(player.StepUntil([&] { return viewModels->ContainsType<game::LivesDialogViewModel>(model) && model; }))
      << "the play button at no lives opens the lives dialog";
  EXPECT_TRUE(gameManager->IsMenu());
  auto rewarded = game.Resolve<game::AdSystem>()->Rewarded();
  ASSERT_TRUE(player.StepUntil([&] { return rewarded->IsReady(); })) << "a rewarded ad is loaded";
  moves.TapWhenReady(
      [&] {
        auto* dialog = moves.Find<game::LivesDialog>();
        return dialog && dialog->IsShowing() ? moves.ActiveButton({dialog->Parts().GetButton}) : nullptr;
      },
      "the lives dialog offers the free life");
  EXPECT_EQ(model->StateDialog(), game::LivesDialogViewModel::None);
  ASSERT_TRUE(player.StepUntil([&] { return lives->LivesCount() == 1; }, game.FramesFor(60.0)))
      << "the watched ad gives a life";
  ASSERT_TRUE(player.StepUntil([&] { return !viewModels->ContainsType<game::LivesDialogViewModel>(); }))
      << "the dialog closes after the ad";

  moves.TapPlayFromTheMenu();
  if (HasFatalFailure()) return;
  moves.WinTheRegularLevelAndLeave();
  if (HasFatalFailure()) return;
  ASSERT_EQ(lives->LivesCount(), 1);

  ReplayInTheBinary("lives_rewarded");
  EXPECT_EQ(Read("player_level"), "2") << "the level played with the free life was won";
  const Json data = platform::json::ParseText(Read("data"), "data");
  EXPECT_EQ(data["player_lifes"]["LivesCount"], 1);
  EXPECT_EQ(data["player_statistics"]["ADSRewardedLives"], 1);
  EXPECT_EQ(data["player_statistics"]["ADSRewardedLivesInDay"], 1);

  std::vector<std::pair<int, std::string>> flow;
  for (const auto& line : AnalyticsLines("life_flow")) {
    flow.emplace_back(line["params"]["value"].get<int>(), line["params"]["reason"].get<std::string>());
  }
  std::vector<std::pair<int, std::string>> expected(maxLives, {-1, "level_leaved"});
  expected.emplace_back(1, "rewarded");
  EXPECT_EQ(flow, expected) << Output();

  std::vector<std::string> livesDialog;
  for (const auto& line : AnalyticsLines("pop_up")) {
    if (line["params"]["pop_up_id"] != "lives_dialog") continue;
    EXPECT_EQ(line["params"]["show_reason"], "user");
    livesDialog.push_back(line["params"]["result"].get<std::string>());
  }
  EXPECT_EQ(livesDialog, std::vector<std::string>{"clicked"}) << Output();

  std::vector<std::string> watched;
  for (const auto& line : AnalyticsLines("video_ads_watch")) {
    watched.push_back(line["params"]["ad_type"].get<std::string>() + " " +
                      line["params"]["placement"].get<std::string>() + " " +
                      line["params"]["result"].get<std::string>());
  }
  EXPECT_EQ(watched, std::vector<std::string>{"rewarded add_one_life watched"}) << Output();
}

}  // namespace
