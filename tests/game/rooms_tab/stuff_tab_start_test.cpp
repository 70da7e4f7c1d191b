/*
 * Runs the hidden-object tab's view model against a headless game that has been started and
 * brought to the menu. Star counts and completion slots are written straight into the game's
 * stored data, and the tab's model then decides whether a level can be started. Successful starts
 * are confirmed by stepping the game until the level manager holds a level; refused ones by
 * stepping on and finding none. Room browsing and the constructor's null check are covered as
 * well.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"
#include "game/ui/views/view_service.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

class StuffTabStartFixture : public ::testing::Test {
 protected:
  StuffTabStartFixture() {
    game.Start();
    auto transitions = game.Resolve<TransitionManager>();
    // The menu must be reached and its transition finished before a test acts, so that a start
    // request does not meet a running transition. EXPECT is used because the ASSERT macros return
    // from the function, which a constructor does not allow.
    EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
    data = game.Resolve<GamePlayDataService>();
    levels = game.Resolve<LevelManager>();
    // Make reads the data and levels members, so both have to be assigned before this call.
    tab = Make(game.Resolve<GameService>());
  }

  // The game service is the one argument left open, which lets a test pass null for it while the
  // other collaborators stay real.
  std::shared_ptr<StuffTabViewModel> Make(std::shared_ptr<GameService> gameService) {
    return std::make_shared<StuffTabViewModel>(game.Resolve<SearchStuffSettings>(), std::move(gameService), levels,
                                               game.Resolve<GameManager>(), game.Resolve<MenuScreenTabsService>(),
                                               game.Resolve<LocalizationSystem>(),
                                               game.Resolve<StarsProgressionService>(), data,
                                               game.Resolve<CreateManager>(), game.Resolve<ViewService>());
  }

  void SetStars(int32_t count) { data->GamePlayData()->StorageData().Stars().GetData()->SetStarsCount(count); }
  // Returns a reference into the stored record, so writing to a slot changes what the tab's model
  // reads next.
  std::vector<int32_t>& Completed() { return data->GamePlayData()->StorageData().Stuff().GetData()->levelsCompleted; }

  // Declared before the service pointers, so it is destroyed after them: members are destroyed in
  // reverse order.
  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<GamePlayDataService> data;
  std::shared_ptr<LevelManager> levels;
  std::shared_ptr<StuffTabViewModel> tab;
};

TEST_F(StuffTabStartFixture, ThePlayEntryStartsTheSelectedHiddenStuffLevel) {
  SetStars(5);
  ASSERT_EQ(tab->Model().GetCurrentLevelIndex(), 0);
  ASSERT_TRUE(tab->TryStartLevel());
  // A true result means the start was accepted; the level itself may appear some frames later,
  // hence the stepping.
  EXPECT_TRUE(game.StepUntil([&] { return levels->CurrentLevel() != nullptr; }));
}

TEST_F(StuffTabStartFixture, AStartWithNoLevelLeftIsRefused) {
  SetStars(5);
  for (auto& slot : Completed()) slot = 1;
  platform::LogCapture log;
  EXPECT_EQ(tab->Model().GetCurrentLevelIndex(), IStuffLevelIndexSource::kNoLevel);
  EXPECT_FALSE(tab->TryStartLevel());
  // Sixty steps leave time for a wrongly accepted start to produce a level before the check for
  // null.
  game.Step(60);
  EXPECT_EQ(levels->CurrentLevel(), nullptr);
  EXPECT_TRUE(log.Contains("[StuffTabViewModel]"));
}

TEST_F(StuffTabStartFixture, NoStartWhileTheStarsHaveUnlockedNoRoom) {
  // With no stars no room is open, so the start is refused even though no level has been marked
  // completed.
  SetStars(0);
  EXPECT_EQ(tab->Model().GetCurrentLevelIndex(), IStuffLevelIndexSource::kNoLevel);
  EXPECT_FALSE(tab->TryStartLevel());
  game.Step(60);
  EXPECT_EQ(levels->CurrentLevel(), nullptr);
}

TEST_F(StuffTabStartFixture, BrowsingStopsAtTheFirstAndTheLastRoom) {
  SetStars(10);
  tab->Model().CreateRoomByIndex(0);
  tab->PrevRoom();
  EXPECT_EQ(tab->Model().CurrentRoomIndexOnScreen, 0);
  tab->NextRoom();
  EXPECT_EQ(tab->Model().CurrentRoomIndexOnScreen, 1);
  // Room 1 is the last one, so a further step forward leaves the index at 1 without wrapping to 0.
  tab->NextRoom();
  EXPECT_EQ(tab->Model().CurrentRoomIndexOnScreen, 1);
  tab->PrevRoom();
  EXPECT_EQ(tab->Model().CurrentRoomIndexOnScreen, 0);
}

TEST_F(StuffTabStartFixture, EveryCollaboratorIsRequired) {
  EXPECT_THROW(Make(nullptr), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game
