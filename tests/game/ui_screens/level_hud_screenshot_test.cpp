// Both level kinds mid-play as a player sees them: a miss cross on the picture, the booster buttons
// with their counts, and on the regular level the countdown in its red zone.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/tick/tickable_service.h"
#include "game/level/boosters/add_time_booster_service.h"
#include "game/level/boosters/help_find_booster_service.h"
#include "game/level/data/game_play_settings.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/ui/dialogs/booster/booster_service.h"
#include "game/ui/screens/game_screen_regular_view_model.h"
#include "game/ui/screens/game_screen_stuff_view_model.h"
#include "game/ui/ux/ux_service.h"
#include "tests/game/ui_screens/ui_screens_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace game::ui_screens_test {
namespace {

// Both builders bind a hand-made screen to the level the fixture holds, so a level of the matching
// kind has to be started first: Regular() and Stuff() throw std::logic_error otherwise.
class LevelHUDScreenshots : public UIScreensFixture {
 protected:
  std::shared_ptr<GameScreenRegularViewModel> MakeRegularScreen() {
    auto model = std::make_shared<GameScreenRegularViewModel>(
        screens, game.Resolve<UXService>(), game.Resolve<TickableService>(), game.Resolve<BoosterService>(),
        game.Resolve<AddTimeBoosterService>(), game.Resolve<HelpFindBoosterService>());
    model->Initialize(Regular().SharedRegularPresenter());
    return model;
  }
  std::shared_ptr<GameScreenStuffViewModel> MakeStuffScreen() {
    auto model = std::make_shared<GameScreenStuffViewModel>(screens, createManager, gameService, game.Resolve<UXService>(),
                                                            goals, game.Resolve<TickableService>(),
                                                            game.Resolve<BoosterService>(),
                                                            game.Resolve<HelpFindBoosterService>());
    model->Initialize(Stuff().SharedStuffPresenter());
    return model;
  }
};

TEST_F(LevelHUDScreenshots, EachLevelKindMidPlayShowsAMissCrossTheBoosterCountsAndOnARegularLevelTheRedZone) {
  StartRegularLevel();
  auto regular = MakeRegularScreen();
  ContentRegular* content = regular->ModelView()->ContentRegular();
  // The pointer checks are ASSERTs because the lines after them dereference both boosters; the
  // counts are EXPECTs, so a wrong number still lets the pictures be taken.
  ASSERT_NE(content->AddTimeBooster(), nullptr);
  ASSERT_NE(content->HelpFindBooster(), nullptr);
  EXPECT_EQ(content->AddTimeBooster()->CountText(), "1");
  EXPECT_EQ(content->HelpFindBooster()->CountText(), "2");

  LevelTimer& timer = Regular().RegularPresenter().Timer();
  const float redZone = static_cast<float>(game.Resolve<GamePlaySettings>()->RedZoneTime);
  timer.SetIsCanPenalty(true);
  // The penalty is sized from the time left, so the countdown lands five seconds inside the red
  // zone whatever the level's length. With 60 s left and a zone of 30 s, 60 - 30 + 5 = 35 s are
  // taken and 25 s remain.
  timer.Penalty(timer.RemainingTime() - redZone + 5.0f);
  game.Resolve<CrossVFXService>()->PlayCrossVFX({-3.0f, -1.0f, 0.0f}, Regular().RegularPresenter().GetCrossScale(), "-5");
  game.Step(12);
  // This asks the timer's view on the screen, not the LevelTimer that was penalised, so frames
  // have to run in between for the change to reach it.
  EXPECT_TRUE(content->LevelTimer()->IsRedZone());
  EXPECT_TRUE(SaveScreenshot("hud_regular_540x960.png", 540, 960));
  regular->Dispose();

  // From here the fixture's level is the hidden-stuff one, so Regular() would throw; everything
  // that needs the first level has to come before this line.
  ASSERT_TRUE(StartStuffLevel());
  auto stuff = MakeStuffScreen();
  ContentStuff* stuffContent = stuff->ModelView()->ContentStuff();
  ASSERT_NE(stuffContent->HelpFindBooster(), nullptr);
  EXPECT_EQ(stuffContent->HelpFindBooster()->CountText(), "2");
  game.Resolve<CrossVFXService>()->PlayCrossVFX({0.0f, 0.0f, 0.0f}, Stuff().StuffPresenter().GetCrossScale(), "");
  // The cross is pictured a few frames after it starts, since the screenshot should catch it while
  // it is still playing.
  game.Step(12);
  EXPECT_TRUE(SaveScreenshot("hud_stuff_540x960.png", 540, 960));
  stuff->Dispose();
}

}  // namespace
}  // namespace game::ui_screens_test
