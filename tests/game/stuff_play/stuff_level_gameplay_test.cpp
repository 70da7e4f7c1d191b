/*
 * Tests the rules of StuffLevelGameplay: what a tap finds, denies or shakes, what it costs, and
 * when the level is won or lost. The fixture's Build() makes a level, TapItem() and TapPicture()
 * play it, and recording fakes collect the effects, analytics events and calls to the game
 * service. Frames are stepped only where time matters, as for tweens, timers and quick misses.
 * Lives, selection and the ended state are shared by all kinds of taps, so many tests check that
 * one tap leaves the right state for the next.
 */
#include "game/level/play/stuff_level_gameplay.h"

#include <gtest/gtest.h>

#include <variant>

#include "game/level/play/level_statistics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_renderer.h"
#include "tests/game/stuff_play/stuff_play_fixture.h"

namespace stuff_play_testing {
namespace {

constexpr int kPicture = 0;  // a tap on the bare picture in a row of taps

// One row of the table: the goal mode, the taps, and what must hold after the last of them. The
// three id lists are compared in order, so they also fix the sequence of effects.
struct TapCase {
  const char* name;
  bool isStepByStep;
  std::vector<int> taps;  // item ids, or kPicture
  std::vector<int> collected;
  std::vector<int> denied;
  std::vector<int> shaken;
  int lives;
  // Calls made to the game service after item taps that leave the level running. Finding 1, 2 and
  // 3 gives 2, because the third find wins, and denying 4, 5 and 6 gives 2, because the third
  // takes the last life. A shake counts, a tap on the picture does not.
  int gateCalls;
  int completions;
  int failures;
};

TEST_F(StuffPlayTest, TapsFollowTheGoalOrderCostLivesAndEndTheLevel) {
  // Goals A = {1, 2}, B = {3}; items 4, 5, 6 are decoys; 3 lives.
  const TapCase cases[] = {
      {"any order: an item of the second goal is found at once", false, {3}, {3}, {}, {}, 3, 1, 0, 0},
      {"in order: an item of a later goal only shakes, for free", true, {3}, {}, {}, {3}, 3, 1, 0, 0},
      {"in order: a decoy is denied and costs a life", true, {4}, {}, {4}, {}, 2, 1, 0, 0},
      {"any order: a decoy is denied and costs a life", false, {4}, {}, {4}, {}, 2, 1, 0, 0},
      {"a bare-picture tap costs a life and passes no gate", false, {kPicture}, {}, {}, {}, 2, 0, 0, 0},
      {"in order: goal after goal wins, no gate after the last find", true, {1, 2, 3}, {1, 2, 3}, {}, {}, 3, 2, 1, 0},
      {"any order: any order wins", false, {3, 2, 1}, {3, 2, 1}, {}, {}, 3, 2, 1, 0},
      {"in order: a shaken item is found once its goal is current", true, {3, 1, 2, 3}, {1, 2, 3}, {}, {3}, 3, 3, 1, 0},
      {"the last life lost on a decoy fails the level, no gate after it", false, {4, 5, 6}, {}, {4, 5, 6}, {}, 0, 2, 0, 1},
      {"the last life lost on the picture fails the level", true, {kPicture, kPicture, kPicture}, {}, {}, {}, 0, 0, 0, 1},
      {"a failed level ignores item taps: no late win", false, {kPicture, kPicture, kPicture, 1, 2, 3}, {}, {}, {}, 0, 0, 0, 1},
      {"a failed level ignores further misses", false, {4, 5, 6, kPicture, 1}, {}, {4, 5, 6}, {}, 0, 2, 0, 1},
      {"a won level ignores later taps", false, {1, 2, 3, 4, kPicture}, {1, 2, 3}, {}, {}, 3, 2, 1, 0},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.isStepByStep);
    for (int tap : c.taps) {
      if (tap == kPicture) {
        TapPicture();
      } else {
        TapItem(tap);
      }
    }
    EXPECT_EQ(vsfx->collected, c.collected);
    EXPECT_EQ(vsfx->denied, c.denied);
    EXPECT_EQ(vsfx->shaken, c.shaken);
    EXPECT_EQ(Lives(), c.lives);
    EXPECT_EQ(gameService->collectCalls, c.gateCalls);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(failures, c.failures);
    // In this table a level ends exactly once or not at all, so a sum above 0 means that it ended.
    EXPECT_EQ(gameplay->IsEnded(), c.completions + c.failures > 0);
    // One cross is shown for each life lost. A row that ends with 2 of 3 lives has one.
    EXPECT_EQ(crossVfx->crossTexts.size(), static_cast<size_t>(kLives - c.lives));
    for (int id : c.collected) EXPECT_TRUE(Item(id).IsCollected()) << id;
    // Selection is back on after every tap that did not win; a win leaves it off.
    EXPECT_EQ(selection->TouchSelectionLogic().IsCanSelect(), c.completions == 0);
    Reset();
  }
}

TEST_F(StuffPlayTest, ADeniedItemTakesTheDenyColourAndAFoundOneTheGoalColour) {
  Build(false);
  auto& denyFill = platform::scene::GameObject::Create("fill", &Item(4).transform()).AddComponent<platform::scene::SpriteRenderer>();
  auto& foundFill = platform::scene::GameObject::Create("fill", &Item(1).transform()).AddComponent<platform::scene::SpriteRenderer>();
  // The item recolours the renderers in this list, so the new ones must be added before the taps.
  Item(4).renderers.emplace_back(&denyFill);
  Item(1).renderers.emplace_back(&foundFill);
  TapItem(4);
  TapItem(1);
  layers.Step(30);  // past the 0.33 s colour tweens
  EXPECT_FALSE(Item(4).IsCollected());
  EXPECT_EQ(denyFill.Color(), game::StuffLevelGameplay::kLevelItemSelectedSet);
  EXPECT_TRUE(Item(1).IsCollected());
  EXPECT_EQ(foundFill.Color(), game::StuffLevelGameplay::kLevelItemSelectedGoal);
}

TEST_F(StuffPlayTest, RestoredLivesLetAFailedLevelPlayOnToAWin) {
  Build(true);
  for (int i = 0; i < kLives; ++i) TapPicture();
  ASSERT_EQ(failures, 1);
  ASSERT_TRUE(gameplay->IsEnded());

  // Only the model is touched. The gameplay must notice by itself that lives are back and reopen
  // the level.
  model->RestoreLives();
  EXPECT_EQ(Lives(), kLives);
  EXPECT_FALSE(gameplay->IsEnded());

  // A miss costs a life again, which shows that the reopened level really handles taps.
  TapPicture();
  EXPECT_EQ(Lives(), kLives - 1);
  TapItem(1);
  TapItem(2);
  TapItem(3);
  EXPECT_EQ(completions, 1);
  // Still the one failure from before the restore; the win adds none.
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(gameplay->IsEnded());

  // A won level stays won whatever happens to its lives.
  model->RestoreLives();
  EXPECT_TRUE(gameplay->IsEnded());
}

TEST_F(StuffPlayTest, AFailAfterARestoreIsRaisedAgain) {
  Build(false);
  for (int i = 0; i < kLives; ++i) TapPicture();
  model->RestoreLives();
  for (int i = 0; i < kLives; ++i) TapPicture();
  // The restore also rearms the failure, so running out a second time raises it again, once for
  // each loss.
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(Lives(), 0);
}

TEST_F(StuffPlayTest, MissesSendTheMissClickEventWithoutPenaltyAndTheFindEventCarriesThePicturePoint) {
  Build(false);
  gameplay->StartGameTimer();  // first tick at once: FoundItemTime 1
  TapPicture();                // at world (-8, 10): picture (2, 25)
  TapItem(2);                  // at world (2, 0): picture (12, 15)

  const auto misses = analytics->Named("missclick");
  ASSERT_EQ(misses.size(), 1u);
  EXPECT_FLOAT_EQ(Param<float>(misses[0], "penalty_time"), 0.0f);
  // Picture coordinates are the world position plus (10, 15): -8 + 10 = 2 and 10 + 15 = 25. Item 2
  // at (2, 0) becomes 12/15 in the same way.
  EXPECT_EQ(Param<std::string>(misses[0], "coordinates"), "2/25");
  EXPECT_EQ(crossVfx->crossTexts, std::vector<std::string>{""});

  const auto finds = analytics->Named("find_item");
  ASSERT_EQ(finds.size(), 1u);
  EXPECT_EQ(Param<int32_t>(finds[0], "item_id"), 2);
  EXPECT_EQ(Param<std::string>(finds[0], "coordinates"), "12/15");
  EXPECT_EQ(Param<int32_t>(finds[0], "time"), 1);
  EXPECT_EQ(Param<int32_t>(finds[0], "level_number"), 2);
  EXPECT_EQ(Param<std::string>(finds[0], "level_type"), "cat");
  EXPECT_EQ(Param<std::string>(finds[0], "game_mode"), "hiddenstuff");
  // The find reported a time of 1 and then set the counter back, so the next find is timed from
  // this one.
  EXPECT_EQ(presenter->LevelStatistics().FoundItemTime, 0);
}

TEST_F(StuffPlayTest, TheFourthQuickMissStartsATouchBlockThatCostsNoLife) {
  Build(false, {{1, 2}, {3}});
  // Quick misses 0.3 s apart through the controller: three cost a life each, the fourth in a row is
  // the block. More lives than the start count, so the three misses do not fail the level first.
  model->LivesCount().SetCurrentValue(10);
  for (int i = 0; i < 4; ++i) {
    controller->OnFingerDown.Raise({static_cast<float>(-i), 5.0f, 0.0f});
    layers.Step(18);
  }
  // 10 lives less the three ordinary misses. The fourth starts the block and is free.
  EXPECT_EQ(Lives(), 7);
  ASSERT_EQ(crossVfx->barDurations.size(), 1u);
  EXPECT_FLOAT_EQ(crossVfx->barDurations[0], missClickSettings->CrossBarDuration);
  // The miss that starts the block costs nothing but is still reported, so there are four events.
  EXPECT_EQ(analytics->Named("missclick").size(), 4u);

  // A tap during the block only shakes the bar. It takes no life and starts no second block, but
  // it does send a fifth event.
  controller->OnFingerDown.Raise({9.0f, 9.0f, 0.0f});
  EXPECT_EQ(crossVfx->shakes, 1);
  EXPECT_EQ(Lives(), 7);
  EXPECT_EQ(analytics->Named("missclick").size(), 5u);
}

TEST_F(StuffPlayTest, AnOnFailedHandlerMayDropTheWholeLevelMidTap) {
  Build(false);
  // The handler destroys the gameplay and the presenter while the tap that raised the event is
  // still on the stack. Code that runs after OnFailed is raised must therefore not rely on either
  // object.
  auto c = gameplay->OnFailed.Subscribe([&] {
    gameplay->Dispose();
    presenter->Dispose();
    gameplay.reset();
    presenter.reset();
  });
  TapItem(4);
  TapItem(5);
  TapItem(6);  // the deny's miss takes the last life inside the item tap
  EXPECT_EQ(gameplay, nullptr);
  EXPECT_EQ(failures, 1);
  // The first two decoys passed the gate. The third ended the level, so no call follows it.
  EXPECT_EQ(gameService->collectCalls, 2);
  // Lets frames pass after the level is gone, so that anything still scheduled for it would run
  // now.
  layers.Step(3);
}

TEST_F(StuffPlayTest, FoundItemTimeStandsStillWhileADialogOrAnAdShows) {
  Build(false);
  gameplay->StartGameTimer();
  dialogsState->isAllHided = false;
  // The timer ticks at once and then each 60 frames. The tick at frame 60 falls under the dialog
  // and the one at 120 under the ad, so the level time reaches 3 while FoundItemTime keeps the 1
  // of the first tick.
  layers.Step(62);
  dialogsState->isAllHided = true;
  adState->isShowing = true;
  layers.Step(60);
  adState->isShowing = false;
  EXPECT_EQ(presenter->LevelStatistics().GameplayTimeOnLevel, 3);
  EXPECT_EQ(presenter->LevelStatistics().FoundItemTime, 1);
}

TEST_F(StuffPlayTest, ADisposedGameplayNoLongerHandlesTaps) {
  Build(false);
  // Disposed before any tap, so lives, effects and events must all keep their starting values.
  gameplay->Dispose();
  TapPicture();
  TapItem(1);
  EXPECT_EQ(Lives(), kLives);
  EXPECT_TRUE(vsfx->collected.empty());
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(StuffPlayTest, TheGameplayNamesEachMissingCollaborator) {
  using game::StuffLevelGameplay;
  EXPECT_THROW(StuffLevelGameplay(nullptr, missClickSettings, vsfx, crossVfx, adState, dialogsState, analytics),
               platform::ArgumentNullException);
  EXPECT_THROW(StuffLevelGameplay(gameService, missClickSettings, nullptr, crossVfx, adState, dialogsState, analytics),
               platform::ArgumentNullException);
  EXPECT_THROW(StuffLevelGameplay(gameService, missClickSettings, vsfx, crossVfx, adState, dialogsState, nullptr),
               platform::ArgumentNullException);
  Build(false);
  // Build() has already initialized this gameplay, and a second call is refused even with a valid
  // presenter. The null check therefore needs the fresh, uninitialized object below.
  EXPECT_THROW(gameplay->Initialize(presenter), platform::InvalidOperationException);
  StuffLevelGameplay fresh(gameService, missClickSettings, vsfx, crossVfx, adState, dialogsState, analytics);
  EXPECT_THROW(fresh.Initialize(nullptr), platform::ArgumentNullException);
}

}  // namespace
}  // namespace stuff_play_testing
