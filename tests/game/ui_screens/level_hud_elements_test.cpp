// The HUD elements of the game screen on their own: the booster button's counts, looks and click
// rules, and the level timer's red zone, penalty flash and tutorial pulse.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/storage/records/booster_data.h"
#include "game/core/tick/tickable_service.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/ui/screens/game_screen_regular_view_model.h"
#include "game/ui/ux/ux_service.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/rect_transform.h"
#include "platform/tween/tweens.h"
#include "tests/game/ui_screens/ui_screens_fixture.h"

namespace game::ui_screens_test {
namespace {

// Starts a regular level and puts the game screen's view model over its presenter, then lets tests
// drive single HUD elements directly. Changes reach an element in three ways: by a call on it,
// through the booster record it was given, or through the level's countdown, which the screen
// follows as frames are stepped.
class LevelHUDElementsTest : public UIScreensFixture {
 protected:
  // The order matters: the presenter handed to Initialize comes from the started level, and
  // content is read from the view once the screen has been initialized.
  void SetUp() override {
    StartRegularLevel();
    screen = std::make_shared<GameScreenRegularViewModel>(screens, game.Resolve<UXService>(), game.Resolve<TickableService>());
    screen->Initialize(Regular().SharedRegularPresenter());
    content = screen->ModelView()->ContentRegular();
  }
  // TearDown runs before the fixture's members are destroyed, so the screen is disposed while game
  // and its services still exist.
  void TearDown() override { screen->Dispose(); }

  std::shared_ptr<GameScreenRegularViewModel> screen;
  // Points into the screen's view and is not owned here; use it only while screen is alive.
  ContentRegular* content = nullptr;
};

TEST_F(LevelHUDElementsTest, ABoosterButtonShowsItsStockAndTheEmptyLookFollowsInteractable) {
  BoosterHUD& button = *content->AddTimeBooster();
  auto record = std::make_shared<storage::AddTimeBoosterData>(1, 0);
  button.SetData(record, BoosterType::AddTime);
  struct Row {
    int stock;
    bool interactable;
    const char* text;
    bool plus;
    const char* counter;
    const char* background;
  };
  // Stock up to 99 is shown as it is and anything above as "+99". Interactable makes no difference
  // while there is stock. At 0 the number gives way to the plus icon, and interactable chooses
  // between the green counter and the gray one with the disabled background. The last two rows
  // keep stock 0, so only that flag can change the look.
  const Row rows[] = {
      {1, true, "1", false, BoosterHUD::kCounterYellow, BoosterHUD::kBackgroundEnable},
      {99, false, "99", false, BoosterHUD::kCounterYellow, BoosterHUD::kBackgroundEnable},
      {100, true, "+99", false, BoosterHUD::kCounterYellow, BoosterHUD::kBackgroundEnable},
      {250, false, "+99", false, BoosterHUD::kCounterYellow, BoosterHUD::kBackgroundEnable},
      {0, true, "", true, BoosterHUD::kCounterGreen, BoosterHUD::kBackgroundEnable},
      {0, false, "", true, BoosterHUD::kCounterGray, BoosterHUD::kBackgroundDisable},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stock);
    button.Interactable(row.interactable);
    record->SetItemsCount(row.stock);  // the button follows the record's change
    EXPECT_EQ(button.CountText(), row.text);
    EXPECT_EQ(button.IsCountIconShown(), row.plus);
    EXPECT_EQ(button.CounterSprite(), row.counter);
    EXPECT_EQ(button.BackgroundSprite(), row.background);
  }
}

// A click passes when the button is not blocked and has stock or is interactable. Stock 2 without
// interactable still counts, stock 0 with interactable counts as well, and a block stops both.
TEST_F(LevelHUDElementsTest, ABlockedButtonOrAnEmptyOneThatCannotFetchIgnoresClicks) {
  BoosterHUD& button = *content->HelpFindBooster();
  auto record = std::make_shared<storage::HelpFindBoosterData>(2, 0);
  button.SetData(record, BoosterType::HelpFind);
  int clicks = 0;
  auto c = button.OnButtonClicked.Subscribe([&] { ++clicks; });
  struct Row {
    int stock;
    bool blocked;
    bool interactable;
    int clicked;
  };
  for (Row row : {Row{2, false, false, 1}, Row{2, true, true, 0}, Row{0, false, true, 1}, Row{0, false, false, 0},
                  Row{0, true, true, 0}}) {
    record->SetItemsCount(row.stock);
    button.Block(row.blocked);
    button.Interactable(row.interactable);
    // Cleared after the button is set up, so that only the click below is counted.
    clicks = 0;
    button.OnButtonClick();
    EXPECT_EQ(clicks, row.clicked) << "stock " << row.stock << " blocked " << row.blocked << " interactable "
                                   << row.interactable;
  }
}

TEST_F(LevelHUDElementsTest, TheTimersShadowPulsesInTheRedZoneFlashesOnAPenaltyOutsideItAndNeverStacks) {
  LevelTimerHUD& timer = *content->LevelTimer();
  LevelTimer& countdown = Regular().RegularPresenter().Timer();
  auto* shadow = timer.Shadow();
  ASSERT_NE(shadow, nullptr);
  // One frame lets the screen pass the countdown's state to the timer before its zone is read.
  game.Step();
  ASSERT_FALSE(timer.IsRedZone());
  EXPECT_EQ(timer.ShadowAlpha(), 0.0f);

  timer.DoPenalty();
  // At 0.4 s the flash is still near full; 1.0 s later it must be over, because outside the red
  // zone it does not repeat.
  game.Step(game.FramesFor(0.4));
  EXPECT_GT(timer.ShadowAlpha(), 0.9f) << "the flash holds";
  game.Step(game.FramesFor(1.0));
  EXPECT_EQ(timer.ShadowAlpha(), 0.0f) << "and goes out";

  // Into the red zone through the countdown, as the screen's frame step follows it.
  countdown.SetIsCanPenalty(true);
  // Takes off all but 10 seconds, whatever the level started with: with 60 left the penalty is 50.
  countdown.Penalty(countdown.RemainingTime() - 10.0f);
  game.Step(2);
  ASSERT_TRUE(timer.IsRedZone());
  timer.SetTimerZone(true);  // the same value again: nothing
  timer.DoPenalty();         // the shadow already pulses
  game.Step(game.FramesFor(0.1));
  EXPECT_GT(timer.ShadowAlpha(), 0.0f);
  // KillTweensOf stops the tweens it counts. A result of 1 shows there was a single pulse, and
  // also leaves the shadow without one for the steps below.
  EXPECT_EQ(platform::tween::KillTweensOf(*shadow), 1) << "one endless pulse, no flash over it";
  timer.SetTimerZone(false);
  EXPECT_EQ(timer.ShadowAlpha(), 0.0f);
  // Leaving the zone and coming back starts a new pulse, and the repeated call must not add a
  // second.
  timer.SetTimerZone(true);
  timer.SetTimerZone(true);
  EXPECT_EQ(platform::tween::KillTweensOf(*shadow), 1);
}

TEST_F(LevelHUDElementsTest, PulsesSwitchedOnAgainReplaceTheRunningOneInsteadOfAddingTweens) {
  LevelTimerHUD& timer = *content->LevelTimer();
  BoosterHUD& button = *content->HelpFindBooster();
  // Counts the tweens on an element after the given number of switch-ons. The results for 5 and 1
  // are compared with each other, so the test does not depend on how many tweens one pulse is made
  // of. The parameter is auto because the timer and the button are different types.
  const auto tweensAfter = [&](int switchOns, auto& element) {
    element.EnablePulse(false);
    for (int i = 0; i < switchOns; ++i) element.EnablePulse(true);
    game.Step(3);
    EXPECT_TRUE(element.IsPulsing());
    const int count = platform::tween::KillTweensOf(element.transform());
    // The tweens are already gone by now; this call clears the pulsing state too, so the next
    // measurement starts from rest.
    element.EnablePulse(false);
    return count;
  };
  EXPECT_EQ(tweensAfter(5, timer), tweensAfter(1, timer));
  EXPECT_EQ(tweensAfter(5, button), tweensAfter(1, button));
  EXPECT_FALSE(button.IsPulsing());
  // A pulse changes the scale, so switching it off must also put it back to exactly 1.
  EXPECT_EQ(button.transform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace game::ui_screens_test

namespace game::ui_screens_test {
namespace {

TEST_F(LevelHUDElementsTest, HidingTheContentSlidesEachElementOutAndEnableBringsItBackWhole) {
  game.Step();
  const auto hud = content->Hud();
  ASSERT_GE(hud.size(), 5u) << "pause, timer, found count and both boosters";
  auto* pause = content->Pause()->gameObject().GetComponent<UIViewHUD>();
  ASSERT_NE(pause, nullptr);
  auto* rect = pause->gameObject().GetComponent<platform::gui::RectTransform>();
  // The resting position, read after a frame and before hiding, is what both the slide and the
  // return are measured against.
  const platform::Vector2 start = rect->AnchoredPosition();

  content->HideHUD();
  game.Step(game.FramesFor(UIViewHUD::kSeconds + 0.1));
  EXPECT_GT(rect->AnchoredPosition().y, start.y) << "the pause button left upwards";
  EXPECT_LT(rect->AnchoredPosition().x, start.x) << "and to the left";
  const auto hidden = platform::gui::CanvasGroup::Resolve(pause->gameObject());
  EXPECT_FLOAT_EQ(hidden.alpha, 0.0f);
  EXPECT_FALSE(hidden.blocksRaycasts);

  // No frame is stepped before the checks below: Enable must restore position and raycasts at
  // once, without playing the slide back.
  content->Enable(true);
  EXPECT_EQ(rect->AnchoredPosition().x, start.x);
  EXPECT_EQ(rect->AnchoredPosition().y, start.y);
  EXPECT_TRUE(platform::gui::CanvasGroup::Resolve(pause->gameObject()).blocksRaycasts);

  // An element switched off stays hidden through a show and answers at once.
  UIViewHUD& timer = *content->LevelTimer()->gameObject().GetComponent<UIViewHUD>();
  timer.EnableHUD(false);
  bool answered = false;
  // The callback must come even though nothing is shown, and without a frame in between; a caller
  // that waits for it to go on would otherwise be stuck.
  timer.ShowHUD([&] { answered = true; });
  EXPECT_TRUE(answered);
  EXPECT_FALSE(timer.gameObject().ActiveSelf());
  // Switched on again before the show, because ShowHUD leaves a switched-off element hidden.
  timer.EnableHUD(true);
  content->ShowHUD();
  game.Step(game.FramesFor(UIViewHUD::kSeconds + 0.1));
  EXPECT_FLOAT_EQ(platform::gui::CanvasGroup::Resolve(timer.gameObject()).alpha, 1.0f);
  EXPECT_FLOAT_EQ(timer.transform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace game::ui_screens_test
