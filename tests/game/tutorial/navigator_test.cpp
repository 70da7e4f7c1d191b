// The hint navigator on level 1: when the outline and arrow come (over the manual clock), what a find
// does to them, that the tutorial holds them back, and that an outline left behind with its level is
// never paused again.
#include <gtest/gtest.h>

#include "game/core/pause/pause_manager.h"

#include "game/core/pause/pause_service.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/touch/touch_selection_logic.h"
#include "game/ui/effects/hint_navigator.h"
#include "tests/game/tutorial/tutorial_fixture.h"

namespace game::tutorial_test {
namespace {

TEST(NavigatorWaitTest, TheOutlineWaitsLongerWhileAFifthOrMoreOfTheAnimalsAreLeft) {
  struct Case {
    int uncollected;
    int total;
    double wait;
  };
  // 1 of 5 is exactly a fifth: a whole-number division would make it 0 and pick the short wait.
  for (const Case& c : {Case{14, 14, 5.0}, Case{3, 14, 5.0}, Case{1, 5, 5.0}, Case{2, 14, 3.0}, Case{1, 6, 3.0},
                        Case{0, 14, 3.0}, Case{0, 0, 3.0}}) {
    EXPECT_DOUBLE_EQ(NavigatorEffectViewModel::OutlineWait(c.uncollected, c.total), c.wait)
        << c.uncollected << " of " << c.total;
  }
}

class NavigatorTest : public TutorialFixture {
 protected:
  NavigatorTest() { navigator = game.Resolve<HintNavigator>(); }

  // Level 1 after its tutorial, the navigator's draws fixed.
  void StartWithoutTutorial() {
    fastData->SetIsTutorialCompleted(true);
    StartLevelOne();
    ASSERT_TRUE(navigator->Navigator()) << "level 1 always has the navigator";
    navigator->Navigator()->Seed(7);
    navigator->Navigator()->Restart();
  }
  NavigatorEffectViewModel& Model() { return *navigator->Navigator(); }
  bool Outlined() {
    auto model = navigator->Navigator();
    return model && model->CurrentItem() && model->CurrentOutline() && model->CurrentOutline()->IsShowing();
  }

  std::shared_ptr<HintNavigator> navigator;
};

TEST_F(NavigatorTest, AnOutlineAndTheArrowComeAfterFiveSecondsWithoutAFindAndGoWithTheNextFind) {
  StartWithoutTutorial();
  StepSeconds(4.8);
  EXPECT_FALSE(Outlined()) << "not before five seconds";
  StepSeconds(0.4);
  ASSERT_TRUE(Outlined());
  SelectableItem* outlined = Model().CurrentItem();
  EXPECT_FALSE(outlined->IsCollected());
  ASSERT_TRUE(Model().Arrow());
  EXPECT_TRUE(Model().Arrow()->IsShowing());
  EXPECT_TRUE(Model().CurrentOutline()->IsPulsing());

  // Any find takes the outline and the arrow away at once, and stops the pulse.
  auto outline = Model().CurrentOutline();
  TapItem(*outlined);
  EXPECT_EQ(Model().CurrentItem(), nullptr);
  EXPECT_FALSE(outline->IsShowing());
  EXPECT_FALSE(outline->IsPulsing()) << "a removed outline pulses no more";
  EXPECT_FALSE(Model().Arrow()->IsShowing());

  // A find during the wait starts it over.
  StepSeconds(3.0);
  for (const auto& item : Presenter().GetNonCollectedItems()) {
    if (item && item.Get() != outlined) {
      TapItem(*item);
      break;
    }
  }
  StepSeconds(2.5);
  EXPECT_FALSE(Outlined()) << "a find during the wait: no outline when it ends, the next wait begins";
  StepSeconds(4.0);
  EXPECT_FALSE(Outlined());
  StepSeconds(1.0);
  EXPECT_TRUE(Outlined());
  EXPECT_EQ(Model().CurrentOutline(), outline) << "the outline is made once and reused";
}

TEST_F(NavigatorTest, BelowAFifthOfTheAnimalsLeftTheOutlineComesAfterThreeSeconds) {
  StartWithoutTutorial();
  auto items = Presenter().ViewModel().GetItems();
  const size_t total = items.size();
  ASSERT_GE(total, 6u);
  // Leave fewer than a fifth.
  const size_t keep = total / 5 - (total % 5 == 0 ? 1 : 0);
  auto& selection = Presenter().LevelSelection().TouchSelectionLogic();
  for (size_t i = 0; i + std::max<size_t>(keep, 1) < total; ++i) selection.SelectManual(*items[i]);
  Step();
  ASSERT_FALSE(Presenter().IsCompleted());
  ASSERT_LT(5 * Presenter().GetNonCollectedItems().size(), total) << "fewer than a fifth are left";
  Model().Restart();  // the waits count from here
  StepSeconds(2.8);
  EXPECT_FALSE(Outlined());
  StepSeconds(0.4);
  EXPECT_TRUE(Outlined());
}

TEST_F(NavigatorTest, DuringTheTutorialNoOutlineShows) {
  StartLevelOne();
  ASSERT_TRUE(Tutorial());
  ASSERT_TRUE(navigator->Navigator());
  StepSeconds(8.0);
  EXPECT_FALSE(Outlined()) << "the arrow loop waits for the stored tutorial flag";
  EXPECT_EQ(CurrentStep(), 1);
}

TEST_F(NavigatorTest, LeavingLevelOneWhileAnOutlineShowsLeavesNothingForALaterPauseToTouch) {
  StartWithoutTutorial();
  StepSeconds(5.2);
  ASSERT_TRUE(Outlined());
  std::weak_ptr<NavigatorOutline> outline = Model().CurrentOutline();
  LeaveLevel();
  EXPECT_EQ(navigator->Navigator(), nullptr) << "the navigator goes with its level";
  EXPECT_TRUE(outline.expired()) << "nothing holds the outline once its level is gone";
  // A dialog opened in the menu pauses the game: every observer still registered is notified.
  auto pause = game.Resolve<PauseManager>();
  pause->Pause();
  Step(2);
  pause->UnPause();
  Step(2);
  StartLevelOne();
  navigator->Navigator()->Seed(7);
  StepSeconds(5.5);
  EXPECT_TRUE(Outlined()) << "the next run of level 1 makes its outline again";
}

}  // namespace
}  // namespace game::tutorial_test
