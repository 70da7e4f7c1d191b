// The first-level tutorial over a running level 1 on a first start: each step's trigger, what it
// holds back and what completes it, the stored flag, leaving and starting again.
#include <gtest/gtest.h>

#include "game/level/camera/camera_pinch_logic.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_timer.h"
#include "game/level/touch/touch_selection_logic.h"
#include "game/level/play/level_shape.h"
#include "platform/app/log.h"
#include "platform/physics/collider_2d.h"
#include "tests/game/tutorial/tutorial_fixture.h"
#include "tests/support/level_taps.h"
#include "tests/support/running_level.h"

namespace game::tutorial_test {
namespace {

using TutorialLevelFlowTest = TutorialFixture;

// Each step reports its start and then its completion, and no step starts before the one ahead of
// it is completed.
const std::vector<std::string> kEveryStep = {"1_step_start",     "1_step_completed", "2_step_start",
                                             "2_step_completed", "3_step_start",     "3_step_completed",
                                             "4_step_start",     "4_step_completed"};

// Walks the whole tutorial once. At each step it checks what is held back before playing the step,
// since completing it changes those same switches.
TEST_F(TutorialLevelFlowTest, AFirstStartTeachesTheFourStepsInOrderThenTheCountdownRuns) {
  ASSERT_FALSE(fastData->IsTutorialCompleted());
  StartLevelOne();
  // Holding this pointer keeps the presenter alive, so IsDisposed can still be asked after the
  // service has let go of it.
  auto tutorial = Tutorial();
  ASSERT_TRUE(tutorial) << "level 1 on a first start has its tutorial";
  LevelRegularPresenter& level = Presenter();
  LevelTimer& timer = level.Timer();
  // The full time is the yardstick for the whole test: the remaining time must equal it during
  // step 1 and be below it after the tutorial.
  const float full = timer.EstimatedTime();
  ASSERT_TRUE(View());

  // Step 1: only the marked animal takes taps, misses cost no time, the camera stays put.
  ASSERT_TRUE(StepUntil([&] { return CurrentStep() == 1 && tutorial->Sequence()->Current()->IsReady(); }));
  EXPECT_TRUE(View()->CatHint()->IsShowing());
  EXPECT_TRUE(timer.IsBlocked());
  EXPECT_FALSE(timer.IsCanPenalty());
  EXPECT_FALSE(level.Camera().DragLogic().IsCanDragging());
  EXPECT_FALSE(level.Camera().PinchLogic().IsCanZooming());
  // One comparison covers both sides: the collider has to be on for the marked animal and off for
  // each other one.
  for (const auto& item : level.ViewModel().GetItems()) {
    EXPECT_EQ(item->Collider2D()->Enabled(), item.Get() == &MarkedItem()) << item->gameObject().Name();
  }
  // A point inside the level with no animal under it, so the tap is a real miss. The half second
  // after it would also reveal a countdown that was not held.
  const auto empty = testing_support::EmptyPointIn(level.Shape().Rect());
  ASSERT_TRUE(empty);
  TapWorld(*empty);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(timer.RemainingTime(), full) << "a miss in the tutorial costs no time and the countdown holds";
  PlayStepOne();

  // Step 2: the pinch hint; a pinch that hardly changes the size does not count.
  ASSERT_TRUE(StepUntil([&] { return CurrentStep() == 2 && tutorial->Sequence()->Current()->IsReady(); }));
  EXPECT_TRUE(View()->ZoomHint()->IsShowing());
  EXPECT_TRUE(level.Camera().PinchLogic().IsCanZooming());
  EXPECT_FALSE(level.Camera().DragLogic().IsCanDragging());
  // From 300 to 302 the span grows by less than one percent.
  Pinch(ScreenCentre(), 300, 302, 4);
  // The pinch is reported only at the next touch. Without this tap the step would stay at 2 merely
  // because nothing had been reported yet.
  Tap(ScreenCentre());
  StepSeconds(0.3);
  EXPECT_EQ(CurrentStep(), 2) << "a pinch of 0.1 or less is no zoom";
  PlayStepTwo();
  ASSERT_TRUE(StepUntil([&] { return CurrentStep() == 3; })) << "a real pinch completes the zoom step";
  for (const auto& item : level.ViewModel().GetNonCollectedItems()) {
    EXPECT_TRUE(item->Collider2D()->Enabled()) << "every item takes taps again after the zoom";
  }

  // Step 3: the countdown hint; a tap before it has shown is not the step's tap.
  ASSERT_FALSE(tutorial->Sequence()->Current()->IsReady());
  // This has to follow directly on the first frame of step 3, while the hint is not ready; extra
  // frames before it would turn it into a valid tap.
  Tap(ScreenCentre());
  EXPECT_EQ(CurrentStep(), 3);
  EXPECT_FALSE(tutorial->Sequence()->Current()->IsCompleted());
  PlayStepThree();

  // Step 4: the booster hint; its tap ends the tutorial.
  ASSERT_TRUE(StepUntil([&] { return CurrentStep() == 4; }));
  PlayStepFour();
  // The tutorial closes some frames after the last tap, so the checks below wait for the disposal
  // instead of following the tap directly.
  ASSERT_TRUE(StepUntil([&] { return tutorial->IsDisposed(); }));
  EXPECT_TRUE(fastData->IsTutorialCompleted());
  EXPECT_EQ(Tutorial(), nullptr) << "the service lets go of a disposed tutorial";
  EXPECT_EQ(View(), nullptr) << "the view goes with the tutorial";
  EXPECT_FALSE(timer.IsBlocked());
  EXPECT_TRUE(timer.IsCanPenalty());
  EXPECT_TRUE(level.Camera().DragLogic().IsCanDragging());
  EXPECT_TRUE(level.Camera().PinchLogic().IsCanZooming());
  EXPECT_TRUE(gameManager->IsGameplay());
  StepSeconds(2.0);
  EXPECT_LT(timer.RemainingTime(), full) << "the countdown runs once the tutorial is over";
  // Comparing the whole list also catches a repeated, missing or misplaced event, such as one
  // caused by the ignored pinch or the early tap.
  EXPECT_EQ(TutorialSteps(), kEveryStep);
}

// Covers a player who is faster than the hint: the find counts at once, but the step completes
// only when it is ready.
TEST_F(TutorialLevelFlowTest, TheMarkedAnimalTappedWhileItsHintStillShowsCompletesTheStepOnceReady) {
  StartLevelOne();
  auto tutorial = Tutorial();
  ASSERT_TRUE(tutorial);
  // Taps reach the level once it plays, while the find hint is still popping in.
  ASSERT_TRUE(StepUntil([&] { return CurrentStep() == 1 && gameManager->IsGameplay(); }));
  // Guards the premise of the test. If the hint were already ready, the tap below would be an
  // ordinary one and prove nothing.
  ASSERT_FALSE(tutorial->Sequence()->Current()->IsReady()) << "the hint takes a moment to show";
  // TapItem is used directly because PlayStepOne would first wait for the step to be ready.
  TapItem(MarkedItem());
  ASSERT_TRUE(MarkedItem().IsCollected()) << "the animal takes its tap at once";
  ASSERT_TRUE(StepUntil([&] { return CurrentStep() == 2; }))
      << "a step whose item is already collected completes as soon as it is ready";
  PlayStepTwo();
  PlayStepThree();
  PlayStepFour();
  ASSERT_TRUE(StepUntil([&] { return fastData->IsTutorialCompleted(); }));
}

// The cases share one game, so each has to begin and end in the menu. The flag is expected from
// one played step on, that is, once the marked animal is found.
TEST_F(TutorialLevelFlowTest, LeavingLevelOneStoresTheFlagOnlyOnceTheFirstAnimalWasFound) {
  struct Case {
    const char* name;
    int stepsPlayed;
    bool stored;
  };
  // The count is the number of steps completed before leaving. With 2, steps one and two are
  // played and the level is left when step 3 is ready. 0 waits for step 1 to be ready, while -1
  // leaves without waiting for any step.
  for (const Case& c : {Case{"as soon as level 1 is up", -1, false}, Case{"before the first animal", 0, false},
                        Case{"during the zoom", 1, true},
                        Case{"during the countdown hint", 2, true}, Case{"during the booster hint", 3, true}}) {
    SCOPED_TRACE(c.name);
    // An earlier case may have stored the flag, and with it set level 1 would start without a
    // tutorial.
    fastData->SetIsTutorialCompleted(false);
    StartLevelOne();
    auto tutorial = Tutorial();
    ASSERT_TRUE(tutorial);
    if (c.stepsPlayed >= 1) PlayStepOne();
    if (c.stepsPlayed >= 2) PlayStepTwo();
    if (c.stepsPlayed >= 3) PlayStepThree();
    if (c.stepsPlayed >= 0) {
      ASSERT_TRUE(StepUntil(
          [&] { return CurrentStep() == c.stepsPlayed + 1 && tutorial->Sequence()->Current()->IsReady(); }));
    }
    LeaveLevel();
    EXPECT_TRUE(tutorial->IsDisposed());
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(fastData->IsTutorialCompleted(), c.stored);
  }
}

// Three runs in one game: left before the find, left after it, and then a run that must look like
// a plain level, with no view, a free timer and all animals open to taps.
TEST_F(TutorialLevelFlowTest, LevelOneComesBackWithItsTutorialUntilTheFirstAnimalIsFoundThenNeverAgain) {
  StartLevelOne();
  ASSERT_TRUE(Tutorial());
  LeaveLevel();
  StartLevelOne();
  ASSERT_TRUE(Tutorial()) << "left before finding the animal: the tutorial starts over";
  PlayStepOne();
  LeaveLevel();
  ASSERT_TRUE(fastData->IsTutorialCompleted());
  StartLevelOne();
  EXPECT_EQ(Tutorial(), nullptr) << "no tutorial once it is completed";
  EXPECT_EQ(View(), nullptr);
  EXPECT_FALSE(Presenter().Timer().IsBlocked());
  for (const auto& item : Presenter().ViewModel().GetItems()) EXPECT_TRUE(item->Collider2D()->Enabled());
}

TEST_F(TutorialLevelFlowTest, APictureWithoutAThirteenthAnimalHasNoTutorialAndSaysSo) {
  // Level 2's picture holds ten animals: the tutorial's marked one would be out of range.
  fastData->SetIsTutorialCompleted(true);
  fastData->LevelNumber()->SetData(2);
  gameService->StartRegularLevel();
  ASSERT_TRUE(StepUntil([&] { return IsLevelRunning(); }));
  ASSERT_LT(Presenter().ViewModel().GetItems().size(), 13u);
  // The tutorial takes shared ownership of the presenter, so the shared pointer is fetched here
  // instead of the reference that Presenter() gives.
  auto level = dynamic_cast<RegularLevel&>(*levelManager->CurrentLevel()).SharedRegularPresenter();

  // Made by hand through the service, so that Initialize meets a picture that is too small.
  auto tutorial = tutorialService->GetOrCreateIfNotExist<RegularTutorialPresenter>();
  tutorial->Initialize(level);
  EXPECT_FALSE(tutorial->IsInitialized());
  EXPECT_EQ(tutorial->TutorialItem(), nullptr);
  EXPECT_EQ(View(), nullptr) << "no view is made for it";
  bool logged = false;
  // Only the tag is searched for, so the wording of the message can change without breaking the
  // test.
  for (const auto& line : platform::Log::RecentLines()) {
    logged = logged || line.text.find("[RegularTutorialPresenter]") != std::string::npos;
  }
  EXPECT_TRUE(logged);

  // Declared before the connection, so the counter outlives the subscription that refers to it.
  int disposed = 0;
  platform::ScopedConnection c = tutorial->OnTutorialDisposed.Subscribe([&](ITutorialPresenter&) { ++disposed; });
  // No frame is stepped between this call and the check: the disposal has to be announced inside
  // Start itself, or a level waiting for it would be held up.
  tutorial->Start();
  EXPECT_EQ(disposed, 1) << "started, it lets the level go on at once";
  EXPECT_FALSE(tutorialService->ContainsType<RegularTutorialPresenter>());
}

}  // namespace
}  // namespace game::tutorial_test
