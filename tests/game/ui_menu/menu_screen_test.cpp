// The menu screen, its tabs and HUD over the running game.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/device/blocking_service.h"
#include "game/core/storage/game_fast_data.h"
#include "game/economy/lives/lives_service.h"
#include "platform/base/format.h"
#include "game/ui/tabs/market/market_tab_view_model.h"
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"
#include "tests/game/ui_menu/menu_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace game::ui_menu_test {
namespace {

using MenuScreenTest = MenuFixture;

// Clicks tabs, changes the star count and moves the game between states, then reads the outcome
// from the tab views, the HUD and the two recorders. Tabs are addressed by their place in the bar:
// 0 is a locked blank, 1 the market, 2 the regular tab and 4 the rooms tab, which opens at five
// stars. The recorders start empty, since building the menu counts as no swap, so a test may
// compare their whole contents. Level returns are simulated by raising OnLeaved, which starts the
// regular tab's refresh at once.
TEST_F(MenuScreenTest, TheMenuOpensOnTheRegularTabWithTheRoomsTabLockedAndNoTabEventYet) {
  ASSERT_EQ(tabs->Tabs().size(), 5u);
  EXPECT_TRUE(TabButton(2).IsActive());
  EXPECT_TRUE(RegularView().IsShowing());
  EXPECT_TRUE(TabButton(4).IsLocked());
  // The start tab is selected without a swap, so CurrentTab stays null although button 2 is
  // already active.
  EXPECT_EQ(tabs->CurrentTab(), nullptr);
  EXPECT_TRUE(analytics->lines.empty());
  EXPECT_TRUE(match->matches.empty());
  EXPECT_EQ(RegularView().LvlText()->Text(), "Level 1");
}

TEST_F(MenuScreenTest, ClicksFollowTheTabRulesAndReportEachSwapOnce) {
  TabButton(4).OnTabClick();  // locked rooms
  TabButton(2).OnTabClick();  // already active
  TabButton(0).OnTabClick();  // a locked blank
  // None of the three refused clicks may leave a line, or the one-element comparison below would
  // fail too.
  EXPECT_TRUE(analytics->lines.empty());

  TabButton(1).OnTabClick();
  EXPECT_EQ(analytics->lines, (std::vector<std::string>{"open_window market_tab user +base"}));
  // Comparing the whole vector also catches a swap reported twice.
  EXPECT_EQ(match->matches, (std::vector<float>{IScreensCanvasMatch::kWidth}));
  EXPECT_TRUE(TabButton(1).IsActive());
  EXPECT_FALSE(TabButton(2).IsActive());
  ASSERT_NE(tabs->GetTabViewModel<MarketTabViewModel>(), nullptr);
  EXPECT_TRUE(tabs->GetTabViewModel<MarketTabViewModel>()->ModelView()->IsShowing());
  EXPECT_FALSE(RegularView().IsShowing());

  TabButton(2).OnTabClick();
  EXPECT_EQ(analytics->lines.back(), "open_window regular_tab user +base");
  EXPECT_EQ(match->matches.back(), IScreensCanvasMatch::kHalf);
}

TEST_F(MenuScreenTest, TheRoomsTabUnlocksWhenTheStarsReachTheThresholdWithoutARebuild) {
  // Four stars is one short of the threshold and five meets it, so the two checks pin the exact
  // boundary.
  SetStars(4);
  EXPECT_TRUE(TabButton(4).IsLocked());
  SetStars(5);
  EXPECT_FALSE(TabButton(4).IsLocked());
  TabButton(4).OnTabClick();
  EXPECT_EQ(analytics->lines, (std::vector<std::string>{"open_window stuff_tab user +base"}));
  EXPECT_TRUE(tabs->GetTabViewModel<StuffTabViewModel>()->ModelView()->IsShowing());
}

TEST_F(MenuScreenTest, TheHudHidesTheLivesIndicatorOnTheRoomsTabOnly) {
  // Without five stars the rooms tab would refuse the click below and the lives indicator would
  // stay visible.
  SetStars(5);
  UILives* lives = hud->ModelView()->Lives();
  ASSERT_NE(lives, nullptr);
  TabButton(4).OnTabClick();
  EXPECT_FALSE(lives->gameObject().ActiveSelf());
  TabButton(1).OnTabClick();
  EXPECT_TRUE(lives->gameObject().ActiveSelf());
}

TEST_F(MenuScreenTest, TheHudShowsFullLivesWithoutATimerAndTheStarsCount) {
  UILives* lives = hud->ModelView()->Lives();
  ASSERT_NE(lives, nullptr);
  auto* all = lives->transform().Find("LivesAll");
  auto* timer = lives->transform().Find("Timer");
  ASSERT_TRUE(all && timer);
  EXPECT_TRUE(all->gameObject().ActiveSelf());
  EXPECT_FALSE(timer->gameObject().ActiveSelf());
  SetStars(3);
  EXPECT_EQ(hud->ModelView()->StarsCount()->Text(), "3");
}

TEST_F(MenuScreenTest, ThePlayButtonStartsTheStoredRegularLevelAndTheHudGoesAtOnce) {
  // No frame is stepped before the label is read, so the text has to follow the stored number at
  // once.
  game.Resolve<GameFastData>()->LevelNumber()->SetData(2);
  EXPECT_EQ(RegularView().LvlText()->Text(), "Level 2");
  ASSERT_NE(RegularView().PlayButton(), nullptr);
  RegularView().PlayButton()->OnPointerClick();
  auto levelManager = game.Resolve<LevelManager>();
  // The click only starts the level. CurrentLevel is checked as well as the state because both are
  // reached over later frames.
  ASSERT_TRUE(game.StepUntil([&] { return levelManager->CurrentLevel() && gameManager->IsGameplay(); }));
  EXPECT_FALSE(hud->ModelView()->IsShowing());
}

TEST_F(MenuScreenTest, AWinAndAnExtraStarAcrossTwoRangesCompleteThePictureWithoutANegativeCount) {
  SetStars(4);
  // The tab has to show the four stars first: this is the count the later animation starts from.
  StepSeconds(0.1);
  ASSERT_EQ(regular->StarsInPaloroid(), 4);
  EXPECT_EQ(RegularView().Polaroid()->BarText(), "4/5");

  // The level's win and the rewarded star arrive while a level runs; the tab waits for the return.
  gameManager->ChangeState(GameState::Gameplay);
  // With four stars shown, the fifth fills the picture to 5/5 and the sixth opens the next one at
  // 1/5. The refresh sees both as a single jump from 4 to 6.
  SetStars(5);
  SetStars(6);
  gameManager->ChangeState(GameState::Main);
  game.Resolve<LevelManager>()->OnLeaved.Raise();

  ASSERT_TRUE(regular->IsAnimating());
  auto* shine = RegularView().Polaroid()->transform().Find("IconStuff/StuffShine");
  ASSERT_NE(shine, nullptr);
  std::vector<std::string> texts;
  bool shineShown = false;
  // At most 540 frames, nine seconds at 60 a second. An animation that never ends then fails the
  // check after the loop instead of hanging the test.
  for (int frame = 0; frame < 60 * 9 && regular->IsAnimating(); ++frame) {
    game.Step();
    // Sampled on every frame, since a wrong count could appear briefly and be gone from the final
    // text.
    texts.push_back(RegularView().Polaroid()->BarText());
    // Kept once seen, because the shine may be off again when the loop ends.
    shineShown = shineShown || shine->gameObject().ActiveSelf();
  }
  EXPECT_FALSE(regular->IsAnimating());
  EXPECT_TRUE(shineShown) << "the picture-completion animation did not run";
  EXPECT_TRUE(TabButton(4).IsNotificationProcess()) << "the rooms tab was not notified";
  for (const auto& text : texts) EXPECT_NE(text.front(), '-') << text;
  EXPECT_NE(std::find(texts.begin(), texts.end(), "5/5"), texts.end());
  EXPECT_EQ(RegularView().Polaroid()->BarText(), "1/5");
  // The total of all stars shown, unlike the bar text, which counts within the current picture.
  EXPECT_EQ(regular->StarsInPaloroid(), 6);
  EXPECT_FALSE(game.Resolve<BlockingService>()->IsBlocking());
}

TEST_F(MenuScreenTest, ReturningWithoutANewStarAnimatesNothing) {
  game.Resolve<LevelManager>()->OnLeaved.Raise();
  EXPECT_FALSE(regular->IsAnimating());
  EXPECT_FALSE(game.Resolve<BlockingService>()->IsBlocking());
}

TEST_F(MenuScreenTest, TheProgressionPanelShowsOneSecondAfterTheTabIsBuilt) {
  UIRegularProgression* panel = RegularView().Progression();
  ASSERT_NE(panel, nullptr);
  StepSeconds(1.5);
  EXPECT_TRUE(panel->IsShowing());
  EXPECT_EQ(panel->Text(), "0%");
}

struct ScreenshotSize {
  int width;
  int height;
};

class MenuScreenshots : public MenuFixture, public ::testing::WithParamInterface<ScreenshotSize> {};

TEST_P(MenuScreenshots, EachTabIsDrawn) {
  // Unlocks the rooms tab, which the last shot clicks.
  SetStars(5);
  const auto [width, height] = GetParam();
  // The folder of the test binary as it was started. A bare program name has no parent path, so
  // the files then go to the working directory.
  const std::filesystem::path folder = std::filesystem::path(::testing::internal::GetArgvs()[0]).parent_path();
  const std::pair<int, const char*> shots[] = {{2, "regular"}, {1, "market"}, {4, "rooms"}};
  for (const auto& [index, name] : shots) {
    TabButton(index).OnTabClick();
    // Longer than the one second the progression panel waits before it shows.
    StepSeconds(1.5);
    const auto file = folder / platform::Format("ui_menu_{0}_{1}x{2}.png", name, width, height);
    EXPECT_TRUE(SaveScreenshot(file, width, height)) << file;
    // The HUD's stars pill, and the background beside it (the same without the HUD).
    EXPECT_TRUE(testing_support::ScreenshotShows(file, {0.63f, 0.025f, 0.82f, 0.07f}, {0.40f, 0.025f, 0.58f, 0.07f}));
  }
}

// Both sizes have the same 9:16 shape, so the fractional regions above fall on the same parts of
// the picture. The names, such as 540x960, may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreenshots, ::testing::Values(ScreenshotSize{1080, 1920}, ScreenshotSize{540, 960}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace game::ui_menu_test
