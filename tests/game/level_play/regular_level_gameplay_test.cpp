/*
 * Checks what the gameplay does with finds and misses: it changes the timer and statistics, calls
 * the effects and the collect service, and sends analytics events. Items and misses are mostly fed
 * in through the manual entry points of the selection, while the touch block test raises
 * finger-downs on the controller. Loops that build several levels in one test dispose the old
 * level, clear the items and reset the fakes they count, because those outlive a single Build.
 */
#include "game/level/play/regular_level_gameplay.h"

#include <gtest/gtest.h>

#include <variant>

#include "tests/game/level_play/regular_level_fixture.h"

namespace level_play_testing {
namespace {

TEST_F(RegularLevelTest, AFindWithLessThanOneSecondLeftIsIgnoredAndWithOneSecondItCounts) {
  struct Case {
    float penalty;
    bool finds;
  };
  // The penalties leave 0.9 s and exactly 1 s of the 60, so the two rows sit on either side of the
  // limit.
  const Case cases[] = {{kEstimatedTime - 0.9f, false}, {kEstimatedTime - 1.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.penalty);
    Build();
    timer->Penalty(c.penalty);
    SelectItem(0);
    EXPECT_EQ(Item(0).IsCollected(), c.finds);
    EXPECT_EQ(FoundCount(), c.finds ? 1 : 0);
    EXPECT_EQ(analytics->Named("find_item").size(), c.finds ? 1u : 0u);
    EXPECT_EQ(vsfx->playedItemIds.size(), c.finds ? 1u : 0u);
    EXPECT_EQ(gameService->collectCalls, c.finds ? 1 : 0);
    // The fakes and the item list belong to the fixture, so without this cleanup the second case
    // would see the first case's items and counts.
    TearDown();
    items.clear();
    *analytics = FakeAnalytics();
    *vsfx = FakeVSFX();
    gameService->collectCalls = 0;
  }
}

TEST_F(RegularLevelTest, EarlierFindsPassTheInterstitialAndTheLastRaisesOnCompletedOnce) {
  Build(3);
  SelectItem(0);
  SelectItem(1);
  // Both finds so far left items over and went through the collect service. The final find below
  // does not, so the count stays at 2 while the completion is raised.
  EXPECT_EQ(gameService->collectCalls, 2);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(presenter->IsCompleted());

  SelectItem(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(gameService->collectCalls, 2);
  EXPECT_TRUE(presenter->IsCompleted());

  // A collected animal cannot be found again.
  SelectItem(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(FoundCount(), 3);
}

TEST_F(RegularLevelTest, AnOnCompletedHandlerMayStopAndDropTheWholeLevel) {
  Build(1);
  // This runs inside the last find, so the gameplay and presenter lose the fixture's references
  // while their own code is still on the call stack.
  auto c = gameplay->OnCompleted.Subscribe([&] {
    gameplay->Dispose();
    presenter->Dispose();
    gameplay.reset();
    presenter.reset();
  });
  SelectItem(0);
  EXPECT_EQ(gameplay, nullptr);
  // The fixture subscribed in Build, before this handler, and its count shows that it was still
  // notified.
  EXPECT_EQ(completions, 1);
  // Further frames would expose work left behind by the dropped level.
  layers.Step(3);
}

TEST_F(RegularLevelTest, TheFindEventCarriesThePicturePointAndTheTimeSinceThePreviousFind) {
  Build(3, 12);
  gameplay->StartGameTimer();  // first tick at once: FoundItemTime 1
  // 62 frames are just over one second, enough for the second tick but not for a third.
  layers.Step(62);             // second tick: 2
  ASSERT_EQ(presenter->LevelStatistics().FoundItemTime, 2);
  SelectItem(1);  // the item at world (2, 2)

  const auto events = analytics->Named("find_item");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(Param<int32_t>(events[0], "item_id"), 2);
  EXPECT_EQ(Param<int32_t>(events[0], "level_number"), 12);
  // Coordinates count from the lower left corner of the picture at (-10, -15): 2 + 10 = 12 and 2 +
  // 15 = 17.
  EXPECT_EQ(Param<std::string>(events[0], "coordinates"), "12/17");
  EXPECT_EQ(Param<int32_t>(events[0], "time"), 2);
  EXPECT_EQ(Param<int32_t>(events[0], "remaining_items_count"), 2);
  // The item just found is already left out of the list, in line with the remaining count of 2.
  EXPECT_EQ(Param<std::string>(events[0], "remaining_items_ids"), "cat_1;cat_3");
  EXPECT_EQ(Param<std::string>(events[0], "level_type"), "cat");
  EXPECT_EQ(Param<std::string>(events[0], "game_mode"), "regular");
  // The find resets this counter after the event has taken its value, so the next event measures
  // from here.
  EXPECT_EQ(presenter->LevelStatistics().FoundItemTime, 0);
}

TEST_F(RegularLevelTest, AMissCostsThePenaltyOnlyWhileTheTimerMayPenalise) {
  struct Case {
    bool isCanPenalty;
    float remaining;
    const char* text;
    float eventPenalty;
    int statisticsPenalty;
  };
  // With penalties allowed, 5 s come off the 60 and the cross shows -5. Otherwise the miss still
  // gets a cross and an event, but with an empty text and a penalty of 0.
  const Case cases[] = {{true, kEstimatedTime - 5.0f, "-5", 5.0f, 5}, {false, kEstimatedTime, "", 0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isCanPenalty);
    Build();
    timer->SetIsCanPenalty(c.isCanPenalty);
    selection->TouchMissClickLogic().MissClickManual({-5.0f, 5.0f, 0.0f});

    EXPECT_FLOAT_EQ(timer->RemainingTime(), c.remaining);
    EXPECT_EQ(presenter->LevelStatistics().PenaltyTime, c.statisticsPenalty);
    ASSERT_EQ(crossVfx->crosses.size(), 1u);
    EXPECT_EQ(crossVfx->crosses[0].text, c.text);
    EXPECT_FLOAT_EQ(crossVfx->crosses[0].point.x, -5.0f);
    const auto events = analytics->Named("missclick");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(Param<float>(events[0], "penalty_time"), c.eventPenalty);
    // The miss at (-5, 5) lies 5 units from the left edge and 20 above the lower edge at -15.
    EXPECT_EQ(Param<std::string>(events[0], "coordinates"), "5/20");
    EXPECT_EQ(Param<int32_t>(events[0], "block_click"), 0);
    TearDown();
    items.clear();
    *analytics = FakeAnalytics();
    *crossVfx = FakeCrossVFX();
  }
}

TEST_F(RegularLevelTest, AMissWithThreeSecondsLeftTimesTheLevelOutOnTheNextFrame) {
  Build();
  int timeOuts = 0;
  auto c = timer->OnTimeOut.Subscribe([&] { ++timeOuts; });
  // The countdown has to be running, because its loop is what raises the time-out on the frame
  // after the miss.
  presenter->Start();
  // Leaves 3 s, less than the 5 s a miss costs, so the remaining time stops at 0 instead of going
  // negative.
  timer->Penalty(timer->RemainingTime() - 3.0f);
  selection->TouchMissClickLogic().MissClickManual({0.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(timer->RemainingTime(), 0.0f);
  EXPECT_EQ(timeOuts, 0);
  layers.Step();
  EXPECT_EQ(timeOuts, 1);
}

TEST_F(RegularLevelTest, ATouchBlockShowsTheCrossBarAndTapsDuringItShakeTheLastCross) {
  Build();
  // Four quick misses 0.3 s apart: three misses, then the block.
  for (int i = 0; i < 4; ++i) {
    controller->OnFingerDown.Raise({static_cast<float>(i), 0.0f, 0.0f});
    layers.Step(18);
  }
  ASSERT_EQ(crossVfx->crosses.size(), 3u);
  ASSERT_EQ(crossVfx->barDurations.size(), 1u);
  EXPECT_FLOAT_EQ(crossVfx->barDurations[0], missClickSettings->CrossBarDuration);
  // Three counted misses at 5 s each. The fourth tap triggers the block and costs nothing.
  EXPECT_EQ(presenter->LevelStatistics().PenaltyTime, 15);

  auto events = analytics->Named("missclick");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_FLOAT_EQ(Param<float>(events[3], "penalty_time"), 0.0f);
  EXPECT_EQ(Param<std::string>(events[3], "coordinates"), "12/15");  // the last counted miss, at x = 2

  // A tap during the block only shakes the last cross: no new cross and no penalty, but still an
  // event, marked with block_click 1.
  controller->OnFingerDown.Raise({9.0f, 9.0f, 0.0f});
  EXPECT_EQ(crossVfx->shakes, 1);
  EXPECT_EQ(crossVfx->crosses.size(), 3u);
  events = analytics->Named("missclick");
  ASSERT_EQ(events.size(), 5u);
  EXPECT_FLOAT_EQ(Param<float>(events[4], "penalty_time"), 0.0f);
  EXPECT_EQ(Param<int32_t>(events[4], "block_click"), 1);
  EXPECT_EQ(presenter->LevelStatistics().PenaltyTime, 15);
}

TEST_F(RegularLevelTest, FoundItemTimeStandsStillWhileADialogOrAnAdShows) {
  Build();
  gameplay->StartGameTimer();  // tick 1, nothing covering
  // Something covering the level stops only FoundItemTime. GameplayTimeOnLevel goes on, so after
  // three ticks the values are 1 and 3.
  dialogsState->isAllHided = false;
  layers.Step(62);  // tick 2 under a dialog
  dialogsState->isAllHided = true;
  adState->isShowing = true;
  layers.Step(60);  // tick 3 under an ad
  adState->isShowing = false;
  const auto& statistics = presenter->LevelStatistics();
  EXPECT_EQ(statistics.GameplayTimeOnLevel, 3);
  EXPECT_EQ(statistics.FoundItemTime, 1);

  // Unlike a dialog or an ad, pausing holds both counters; the 120 frames would otherwise add two
  // ticks.
  gameplay->Pause(true);
  layers.Step(120);
  EXPECT_EQ(statistics.GameplayTimeOnLevel, 3);
  EXPECT_EQ(statistics.FoundItemTime, 1);
}

TEST_F(RegularLevelTest, ADisposedGameplayNoLongerHandlesTaps) {
  Build();
  // The selection itself is still alive and raises its events, so the empty results show that the
  // gameplay has let go of them.
  gameplay->Dispose();
  selection->TouchMissClickLogic().MissClickManual({0.0f, 0.0f, 0.0f});
  SelectItem(0);
  EXPECT_TRUE(crossVfx->crosses.empty());
  EXPECT_EQ(FoundCount(), 0);
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(RegularLevelTest, TheGameplayNamesEachMissingCollaborator) {
  // Leaves out exactly one collaborator, chosen by its position in the argument list. The names
  // below are in the same order, so one index serves both.
  auto make = [&](int missing) {
    return std::make_shared<game::RegularLevelGameplay>(
        missing == 0 ? nullptr : gameService, missing == 1 ? nullptr : missClickSettings,
        missing == 2 ? nullptr : crossVfx, missing == 3 ? nullptr : vsfx, missing == 4 ? nullptr : adState,
        missing == 5 ? nullptr : dialogsState, missing == 6 ? nullptr : analytics);
  };
  const char* names[] = {"ICollectLevelItem", "MissClickSettings", "CrossVFXService", "RegularVSFXService",
                         "IAdShowState",      "IDialogsShowState", "IAnalyticsService"};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(names[i]);
    try {
      make(i);
      ADD_FAILURE() << "no exception";
    } catch (const platform::ArgumentNullException& e) {
      EXPECT_NE(std::string(e.what()).find(names[i]), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace level_play_testing
