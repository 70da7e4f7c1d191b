// The offer dialogs' redirects: each starts its level kind and brings the menu to that kind's tab,
// so the player comes back from the level to the tab of what was offered.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/core/transitions/transition_manager.h"
#include "game/level/flow/stuff_level.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/tabs/market/market_tab_view_model.h"
#include "game/ui/tabs/regular/regular_tab_view_model.h"
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"
#include "tests/game/level_flow/level_flow_fixture.h"
#include "tests/support/progress.h"

namespace game::level_flow_test {
namespace {

class LevelRedirectsTest : public LevelFlowFixture {
 protected:
  // False when no tab is current; a view model derived from M also counts as a match.
  template <typename M>
  bool CurrentTabIs() const {
    Tab* tab = tabs->CurrentTab();
    return tab && std::dynamic_pointer_cast<M>(tab->ViewModel()) != nullptr;
  }
  // Waiting for the transition to end as well means the tab checks that follow run on a settled
  // game, not under a moving curtain.
  bool LevelPlays() {
    return levelManager->CurrentLevel() && gameManager->IsGameplay() && !game.Resolve<TransitionManager>()->IsRunning();
  }

  // Initialised after the base constructor has run, so the game has already been started when this
  // is resolved.
  std::shared_ptr<MenuScreenTabsService> tabs = game.Resolve<MenuScreenTabsService>();
};

TEST_F(LevelRedirectsTest, TheRegularRedirectStartsARegularLevelAndSelectsTheRegularTab) {
  // Starting from the market tab gives the later check its meaning: the regular tab can't pass
  // merely by having been selected beforehand.
  tabs->SelectTab<MarketTabViewModel>();
  ASSERT_TRUE(CurrentTabIs<MarketTabViewModel>());
  gameService->RedirectGameToRegular();
  ASSERT_TRUE(game.StepUntil([&] { return LevelPlays(); }));
  EXPECT_NO_THROW(Level());
  EXPECT_TRUE(CurrentTabIs<RegularTabViewModel>());

  gameService->LeaveLevel(false);
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }));
  EXPECT_TRUE(CurrentTabIs<RegularTabViewModel>()) << "back in the menu on the regular tab";
}

TEST_F(LevelRedirectsTest, TheStuffRedirectStartsAHiddenStuffLevelAndSelectsTheRoomsTab) {
  testing_support::UnlockRooms(game);
  tabs->SelectTab<MarketTabViewModel>();
  ASSERT_TRUE(CurrentTabIs<MarketTabViewModel>());
  gameService->RedirectGameToStuff();
  ASSERT_TRUE(game.StepUntil([&] { return LevelPlays(); }));
  // The wait above has already ensured a current level, so a null result here means a level of
  // another kind.
  EXPECT_NE(dynamic_cast<StuffLevel*>(levelManager->CurrentLevel().get()), nullptr);
  EXPECT_TRUE(CurrentTabIs<StuffTabViewModel>());
}

}  // namespace
}  // namespace game::level_flow_test
