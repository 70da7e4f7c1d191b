// The whole game headless over a scripted connection: levels played through until the pacing rules
// let an interstitial come between two of them, watched by the simulated SDK's headless viewer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/ads/interstitial_service.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/items/level_item.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/touch/touch_level_controller.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/sdk_suite.h"
#include "tests/support/headless_game.h"
#include "tests/support/interstitial_gate.h"
#include "tests/support/level_taps.h"
#include "tests/support/running_level.h"
#include "tests/support/scene_query.h"

namespace game::level_flow_test {
namespace {

class InterstitialLevelFlowTest : public ::testing::Test {
 protected:
  InterstitialLevelFlowTest() {
    game.Start();
    // Every load fills and every show is watched to its end.
    Sdk().Script().Interstitial({"load:ok", "load:ok", "load:ok", "show:watch"});
    EXPECT_TRUE(testing_support::StepUntilMenu(game));
  }

  platform::sdk::MediationSdk& Sdk() { return *game.Host().Services().sdks->Mediation(); }

  // Starts the stored level number's regular level through the gate and plays it to its win.
  void WinLevel() {
    auto levels = game.Resolve<LevelManager>();
    auto transitions = game.Resolve<TransitionManager>();
    ASSERT_TRUE(game.StepUntil([&] { return levels->CurrentLevel() && game.Resolve<GameManager>()->IsGameplay(); },
                               game.FramesFor(30.0)));
    ASSERT_TRUE(game.StepUntil([&] { return !transitions->IsRunning(); }));
    auto touch = game.Resolve<TouchLevelController>();
    auto& presenter = testing_support::RunningRegularLevel(*levels).RegularPresenter();
    for (LevelItem* item : testing_support::ItemsOf(presenter)) {
      if (item->IsCollected()) continue;
      auto point = testing_support::TapPointOf(*item);
      ASSERT_TRUE(point);
      testing_support::TapLevelAt(*touch, *point);
      game.Step(game.FramesFor(0.3));
    }
    ASSERT_TRUE(presenter.IsCompleted());
  }

  FinishRegularDialog* WaitForFinishDialog() {
    FinishRegularDialog* dialog = nullptr;
    game.StepUntil([&] {
      return (dialog = testing_support::FindInScenes<FinishRegularDialog>(game.Host().Stack().World())) != nullptr;
    }, game.FramesFor(5.0));
    game.Step(game.FramesFor(1.0));
    return dialog;
  }

  // "video_ads_watch" lines of the analytics file: ad type and placement.
  std::vector<std::pair<std::string, std::string>> Watches() const {
    std::vector<std::pair<std::string, std::string>> watches;
    for (const auto& line : testing_support::ReadJsonLines(game.DataDir() / "analytics.jsonl")) {
      if (line["name"] == "video_ads_watch") watches.emplace_back(line["params"]["ad_type"], line["params"]["placement"]);
    }
    return watches;
  }

  std::shared_ptr<testing_support::SwitchableEthernet> ethernet = std::make_shared<testing_support::SwitchableEthernet>();
  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr, .timeScale = 1.0, .ethernet = ethernet}};
};

TEST_F(InterstitialLevelFlowTest, AnInterstitialComesBetweenTwoLevelsOnceTheCooldownHasPassed) {
  auto interstitials = game.Resolve<InterstitialService>();
  auto adSystem = game.Resolve<AdSystem>();
  auto levels = game.Resolve<LevelManager>();
  ASSERT_TRUE(game.StepUntil([&] { return adSystem->Interstitial()->IsReady(); }, game.FramesFor(10.0)));

  // Level 8, above the minimum of 7: the start comes inside the first cooldown of the run.
  game.Resolve<GameFastData>()->LevelNumber()->SetData(8);
  game.Resolve<GameService>()->StartRegularLevel();
  WinLevel();
  EXPECT_EQ(interstitials->ShowingCount(), 0) << "the start and the finds came inside the cooldown";
  auto* finish = WaitForFinishDialog();
  ASSERT_NE(finish, nullptr);

  game.Host().ManualClock()->Advance(121.0);
  finish->OnGoButtonClick();
  ASSERT_TRUE(game.StepUntil([&] { return adSystem->IsShowing(); }, game.FramesFor(2.0)))
      << "the continue shows the interstitial";
  EXPECT_TRUE(interstitials->IsInProcess());
  EXPECT_EQ(game.Resolve<GameFastData>()->LevelNumber()->GetData(), 9);
  game.Host().ManualClock()->Advance(16.0);  // the headless viewer watches for at most 15 s
  ASSERT_TRUE(game.StepUntil([&] { return !adSystem->IsShowing(); }, game.FramesFor(2.0)));
  EXPECT_EQ(interstitials->ShowingCount(), 1);

  WinLevel();  // the next level follows the ad; the cooldown runs again, so no ad meanwhile
  EXPECT_EQ(interstitials->ShowingCount(), 1);
  game.Step(10);
  EXPECT_EQ(Watches(), (std::vector<std::pair<std::string, std::string>>{{"interstitial", "continue_level"}}));
}

}  // namespace
}  // namespace game::level_flow_test
