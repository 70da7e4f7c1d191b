// LivesManager: the next-life countdown over frames, the recovery of time spent closed, the
// interrupted-level penalty, the infinite-lives timer, focus returns and disposal.
#include <gtest/gtest.h>

#include <string>

#include "game/economy/lives/lives_reasons.h"
#include "platform/base/exceptions.h"
#include "tests/game/lives/lives_world.h"

namespace game::testing_lives {
namespace {

using LivesManagerTest = LivesWorld;

// Plays the lives manager through simulated frames, wall-clock jumps and focus changes, and checks
// the count, the timer, the saves and the events that result. The usual path is Prepare, which
// sets up the saved state and the close record, then Start, which brings the manager up and
// applies the time away, then Run for play time. Frame time and utcNow are separate: Run drives
// the countdown, while utcNow matters when a start or a focus return measures the time since the
// close record. Tests that loop over cases dispose the manager before they prepare the next one.
TEST_F(LivesManagerTest, TheCountdownGivesALifeEveryRecoveryPeriod) {
  struct Case {
    const char* name;
    int32_t lives;
    float timer;
    double played;
    int32_t expectedLives;
    float expectedTimer;
    bool expectedCountdown;
  };
  // Each life restarts the timer at 600 s while the count is below 5. From 0 lives, 1800 s give
  // lives at 600, 1200 and 1800 s and leave a fresh 600. The fifth life sets the timer to 0
  // instead, so 6000 s from 3 lives still give only two.
  const Case cases[] = {
      {"0 lives, one period later 1 life", 0, 600.0f, 600.0, 1, 600.0f, true},
      {"0 lives, three periods later 3 lives", 0, 600.0f, 1800.0, 3, 600.0f, true},
      {"just short of a period gives nothing", 0, 600.0f, 599.0, 0, 1.0f, true},
      {"a part-run timer gives its life first", 2, 100.0f, 100.0, 3, 600.0f, true},
      {"the last life stops the timer", 4, 600.0f, 600.0, 5, 0.0f, false},
      {"full lives keep the timer stopped", 5, 0.0f, 1800.0, 5, 0.0f, false},
      {"never beyond the maximum", 3, 600.0f, 6000.0, 5, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.lives, c.timer);
    Start();
    Run(c.played);
    EXPECT_EQ(LivesCount(), c.expectedLives);
    EXPECT_FLOAT_EQ(LivesTimer(), c.expectedTimer);
    EXPECT_EQ(manager->IsCountdown(), c.expectedCountdown);
    // Lives gained in play are reported and saved one at a time, each with value 1. Time away is
    // credited differently, as a single event with the sum.
    const size_t gained = static_cast<size_t>(c.expectedLives - c.lives);
    EXPECT_EQ(analytics->sent, std::vector<LifeFlow>(gained, LifeFlow{1, "restored"}));
    EXPECT_EQ(SaveCount(), gained);
    if (gained > 0) {
      EXPECT_EQ(SavedLives().at("LivesCount"), c.expectedLives);
    }
    // A manager left undisposed would go on listening to the record and to focus while the next
    // case runs.
    manager->Dispose();
  }
}

TEST_F(LivesManagerTest, AFrameThatOvershootsZeroDropsTheOvershoot) {
  Prepare(2, 1.5f);
  Start();
  Run(1.0, 1.0f);
  EXPECT_EQ(LivesCount(), 2);
  Run(1.0, 1.0f);  // 0.5 s past zero
  EXPECT_EQ(LivesCount(), 3);
  // The timer goes from 0.5 to -0.5 s, and the next period starts at the full 600 rather than at
  // 599.5.
  EXPECT_FLOAT_EQ(LivesTimer(), 600.0f);
}

TEST_F(LivesManagerTest, ADecreaseFromFullStartsTheCountdownAndTheTimerShowsIt) {
  Prepare(5, 0.0f);
  Start();
  EXPECT_FALSE(manager->IsCountdown());
  service->DecreaseLives(LivesReasons::GIVE_UP);
  EXPECT_TRUE(manager->IsCountdown());
  // The decrease started the timer at 600 s, so one second later 599 s remain, shown as 09:59.
  Run(1.0);
  EXPECT_EQ(manager->GetRemainingTime(), "09:59");
  Run(599.0);
  EXPECT_EQ(LivesCount(), 5);
  EXPECT_FALSE(manager->IsCountdown());
  EXPECT_EQ(analytics->sent, (std::vector<LifeFlow>{{-1, "give_up"}, {1, "restored"}}));
}

TEST_F(LivesManagerTest, StoppedGameTimeStallsTheCountdown) {
  Prepare(2, 10.0f);
  Start();
  Run(4.0);
  // A hundred frames with a delta of 0 take nothing off: 10 s less the 4 played leaves 6.
  Frames(100, 0.0f);
  EXPECT_FLOAT_EQ(LivesTimer(), 6.0f);
  EXPECT_EQ(LivesCount(), 2);
}

TEST_F(LivesManagerTest, TimeAwayIsCreditedAtStart) {
  struct Case {
    const char* name;
    int32_t lives;
    float timer;
    double closed;
    int32_t expectedLives;
    float expectedTimer;
    bool expectedCountdown;
    int32_t gained;  // 0: no recovery event and no save
  };
  // From 3 lives with 200 s left, 1000 s away give lives at 200 and 800 s, and the 200 s after
  // that leave 400 of the next period. That 400 stays in the record even where the count is now
  // full and the countdown is off. Time away equal to the timer leaves it at 0 with the countdown
  // on, and gives no life during the start itself. A negative time away is subtracted like any
  // other: 300 less -50 is 350.
  const Case cases[] = {
      {"3 lives, 200 s, away 1000 s: full", 3, 200.0f, 1000.0, 5, 400.0f, false, 2},
      {"2 lives, 200 s, away 1000 s: 4 and 400 s", 2, 200.0f, 1000.0, 4, 400.0f, true, 2},
      {"away shorter than the timer", 3, 300.0f, 100.0, 3, 200.0f, true, 0},
      {"away exactly the timer", 3, 300.0f, 300.0, 3, 0.0f, true, 0},
      {"0 lives, three periods and a bit away", 0, 600.0f, 1850.0, 3, 550.0f, true, 3},
      {"away far longer than a refill", 4, 100.0f, 5000.0, 5, 0.0f, false, 1},
      {"full lives clear the timer", 5, 123.0f, 1000.0, 5, 0.0f, false, 0},
      {"a clock set back grows the countdown", 3, 300.0f, -50.0, 3, 350.0f, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.lives, c.timer, c.closed);
    Start();
    EXPECT_EQ(LivesCount(), c.expectedLives);
    EXPECT_FLOAT_EQ(LivesTimer(), c.expectedTimer);
    EXPECT_EQ(manager->IsCountdown(), c.expectedCountdown);
    if (c.gained > 0) {
      // All the lives recovered at a start go into one event and one save, and that save already
      // holds the timer left after the recovery.
      EXPECT_EQ(analytics->sent, (std::vector<LifeFlow>{{c.gained, "recovery"}}));
      EXPECT_EQ(SaveCount(), 1u);
      EXPECT_EQ(SavedLives().at("LivesCount"), c.expectedLives);
      EXPECT_FLOAT_EQ(SavedLives().at("remainingTime").get<float>(), c.expectedTimer);
    } else {
      EXPECT_TRUE(analytics->sent.empty());
      EXPECT_EQ(SaveCount(), 0u);
    }
    manager->Dispose();
  }
}

TEST_F(LivesManagerTest, TheCountdownContinuesFromWhereTheRecoveryLeftIt) {
  Prepare(2, 200.0f, 1000.0);  // 4 lives and 400 s to the next
  Start();
  // The recovered 400 s have to be the value the frames count down: 399 s of play give nothing and
  // the next second gives the life.
  Run(399.0);
  EXPECT_EQ(LivesCount(), 4);
  Run(1.0);
  EXPECT_EQ(LivesCount(), 5);
}

TEST_F(LivesManagerTest, AnInterruptedLevelCostsALifeBeforeTheRecovery) {
  struct Case {
    const char* name;
    int32_t lives;
    float timer;
    double closed;
    int32_t expectedLives;
    float expectedTimer;
    std::vector<LifeFlow> expectedFlows;
  };
  // The penalty has to come first. From full it makes 4 lives and starts the timer at 600 s, so
  // 100 s away leave 500. After 700 s away the life is back at 600 s, and the other 100 s leave
  // 500 again. With the order reversed, full lives would have nothing to recover and the time away
  // would be lost.
  const Case cases[] = {
      {"from full, away briefly: the countdown starts at 600 s", 5, 0.0f, 100.0, 4, 500.0f,
       {{-1, "interrupted_game_process"}}},
      {"from full, away longer than a period: the life comes back", 5, 0.0f, 700.0, 5, 500.0f,
       {{-1, "interrupted_game_process"}, {1, "recovery"}}},
      {"below full the running timer stays", 3, 200.0f, 50.0, 2, 150.0f, {{-1, "interrupted_game_process"}}},
      {"no life to take", 0, 300.0f, 0.0, 0, 300.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.lives, c.timer, c.closed, /*interrupted=*/true);
    Start();
    EXPECT_EQ(LivesCount(), c.expectedLives);
    EXPECT_FLOAT_EQ(LivesTimer(), c.expectedTimer);
    EXPECT_EQ(analytics->sent, c.expectedFlows);
    // Each reported change is saved once; with no life to take there is neither a report nor a
    // save.
    EXPECT_EQ(SaveCount(), c.expectedFlows.size());
    manager->Dispose();
  }
}

TEST_F(LivesManagerTest, AnInterruptionCostsOneLifeHoweverManyStartsFollowIt) {
  struct Case {
    const char* name;
    const char* storedRecord;  // null: the record the world writes
  };
  // The second record has no isInterruptCharged key, and a missing key must read as not yet
  // charged.
  const Case cases[] = {
      {"a record of this version", nullptr},
      {"a record written before the charged mark existed",
       R"({"appCloseTimestampUTC":1800000000,"appCloseTimestampLocal":0,"isInterruptGameProcess":true,)"
       R"("promptLevelFinishName":"level_finish","promptLevelFinish":{"result":"interrupted"},"IsPromptValid":true})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(3, 300.0f, 0.0, /*interrupted=*/true);
    // Replaces the record that Prepare wrote, so it has to stand between Prepare and Start, which
    // reads it.
    if (c.storedRecord) store->SetString("close_params", c.storedRecord);
    Start();
    EXPECT_EQ(LivesCount(), 2);
    EXPECT_EQ(analytics->sent, (std::vector<LifeFlow>{{-1, "interrupted_game_process"}}));
    // The mark is written back to the stored record during the start, which is what keeps later
    // starts from charging again.
    const storage::CloseData charged = fastData->CloseParams()->GetData();
    EXPECT_TRUE(charged.isInterruptCharged);
    EXPECT_TRUE(charged.isInterruptGameProcess) << "the rest of the record stays";
    manager->Dispose();

    // The run crashes before any focus loss: the next starts read the same record.
    for (int start = 0; start < 2; ++start) {
      Start();
      EXPECT_EQ(LivesCount(), 2);
      // The interruption flag is still set in the record, so only the charged mark holds back a
      // second event here.
      EXPECT_TRUE(analytics->sent.empty());
      manager->Dispose();
    }

    // A later interruption is a new record and costs its own life.
    WriteCloseRecord(utcNow, /*interrupted=*/true);
    Start();
    EXPECT_EQ(LivesCount(), 1);
    manager->Dispose();
  }
}

TEST_F(LivesManagerTest, LivesAboveTheMaximumCountAsFullAndNeitherRefillNorCountDown) {
  struct Case {
    const char* name;
    int32_t maxLives;
    int32_t lives;
  };
  const Case cases[] = {
      {"a damaged save holds seven of five", 5, 7},
      {"the maximum was lowered to three", 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The maximum has to be in place before Start, which decides from it whether the lives are
    // full.
    settings->MaxLives = c.maxLives;
    Prepare(c.lives, 200.0f, /*closedSeconds=*/1000.0);
    Start();
    EXPECT_TRUE(service->IsLivesFull());
    EXPECT_FALSE(manager->IsCountdown());
    EXPECT_FLOAT_EQ(LivesTimer(), 0.0f);
    Run(2.0 * settings->RecoveryTime);
    service->IncreaseLives(LivesReasons::REWARDED);
    // A refill that simply set the count to the maximum would take lives away here: 5 - 7 is -2.
    service->RestoreLives(LivesReasons::IAP);
    EXPECT_EQ(LivesCount(), c.lives);
    EXPECT_TRUE(analytics->sent.empty()) << "no recovery, no refill, no zero-value event";
    EXPECT_EQ(SaveCount(), 0u);

    // Spending down to the maximum stays full; the first life below it starts the countdown.
    for (int32_t count = c.lives; count > c.maxLives; --count) service->DecreaseLives(LivesReasons::GIVE_UP);
    EXPECT_FALSE(manager->IsCountdown());
    // In the first case the loop spends two lives, 7 to 5, and this one makes 4. The countdown
    // then starts with a whole period, not with the 200 s from the save.
    service->DecreaseLives(LivesReasons::GIVE_UP);
    EXPECT_TRUE(manager->IsCountdown());
    EXPECT_FLOAT_EQ(LivesTimer(), static_cast<float>(settings->RecoveryTime));
    manager->Dispose();
  }
}

TEST_F(LivesManagerTest, InfiniteLivesPauseTheCountdownAndExpireOnce) {
  Prepare(3, 100.0f, 0.0, false, 2.5f);
  Start();
  EXPECT_TRUE(service->IsInfiniteLives());
  Run(2.0);
  EXPECT_TRUE(service->IsInfiniteLives());
  EXPECT_FLOAT_EQ(LivesTimer(), 100.0f);  // paused
  // While the bonus runs the text shows its time and not the paused 100 s. The half second left is
  // shown as 00:00, as fractions are dropped.
  EXPECT_EQ(manager->GetRemainingTime(), "00:00");
  EXPECT_EQ(stateChanges, 0);

  Run(1.0);  // expires
  EXPECT_FALSE(service->IsInfiniteLives());
  EXPECT_FLOAT_EQ(Bonus()->remainingTime, 0.0f);
  // The expiry does not resume the paused 100 s but leaves the timer at 0, so the next life comes
  // soon after.
  EXPECT_FLOAT_EQ(LivesTimer(), 0.0f);
  EXPECT_EQ(LivesCount(), 3);
  EXPECT_EQ(stateChanges, 1);

  Run(10.0);
  // That life starts a new period of 600 s, so the rest of the 10 s cannot bring another.
  EXPECT_EQ(stateChanges, 2) << "only the next life's arrival follows; the expiry is not raised again";
}

TEST_F(LivesManagerTest, TheTimerTextFollowsInfiniteLivesWhileTheyRun) {
  Prepare(5, 0.0f, 0.0, false, 3725.0f);
  Start();
  Run(1.0);
  // 3725 s less one is 3724, that is 3600 + 120 + 4. The hours appear here, while a time under an
  // hour is shown as minutes and seconds.
  EXPECT_EQ(manager->GetRemainingTime(), "01:02:04");
}

TEST_F(LivesManagerTest, BoughtInfiniteLivesRunOutAndLeaveTheRefilledLives) {
  Prepare(2, 300.0f);
  Start();
  bonusManager->UseInfiniteLives(LivesReasons::IAP, 300.0f);
  service->DecreaseLives(LivesReasons::GIVE_UP);  // refused while infinite
  Run(300.0);
  EXPECT_FALSE(service->IsInfiniteLives());
  EXPECT_EQ(LivesCount(), 5);
  // The purchase refilled the lives to 5, so nothing is left to count down once the bonus ends.
  EXPECT_FALSE(manager->IsCountdown());
  service->DecreaseLives(LivesReasons::GIVE_UP);
  EXPECT_EQ(LivesCount(), 4);
}

TEST_F(LivesManagerTest, InfiniteTimeIsCreditedForTimeAwayWithoutASave) {
  struct Case {
    float infinite;
    double closed;
    float expected;
  };
  // The time left stops at 0 when the absence is longer, 500 - 1000, and grows when the clock was
  // set back, 500 + 100.
  const Case cases[] = {{500.0f, 200.0, 300.0f}, {500.0f, 1000.0, 0.0f}, {500.0f, -100.0, 600.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closed);
    Prepare(5, 0.0f, c.closed, false, c.infinite);
    Start();
    EXPECT_FLOAT_EQ(Bonus()->remainingTime, c.expected);
    EXPECT_EQ(SaveCount(), 0u);
    manager->Dispose();
  }
}

TEST_F(LivesManagerTest, FocusReturningCreditsTheTimeSinceTheLastFocusLoss) {
  Prepare(2, 600.0f);
  Start();
  Run(100.0);  // 500 s to the next life

  // The application manager writes the close record at every focus loss.
  WriteCloseRecord(utcNow);
  engine.SetFocused(false);
  // Only the wall clock moves and no frame runs, so the credit can come from the focus return
  // alone. It takes 400 s off the 500, which is not enough for a life, so nothing is reported.
  utcNow += 400.0;
  engine.SetFocused(true);
  EXPECT_EQ(LivesCount(), 2);
  EXPECT_FLOAT_EQ(LivesTimer(), 100.0f);
  EXPECT_TRUE(analytics->sent.empty());

  // Without a new record the next credit would start at the first focus loss and count the 400 s
  // twice.
  WriteCloseRecord(utcNow);
  engine.SetFocused(false);
  utcNow += 750.0;  // lives at 100 s and 700 s, then 550 s to the next
  engine.SetFocused(true);
  EXPECT_EQ(LivesCount(), 4);
  EXPECT_FLOAT_EQ(LivesTimer(), 550.0f);
  EXPECT_TRUE(manager->IsCountdown());
  EXPECT_EQ(analytics->sent, (std::vector<LifeFlow>{{2, "recovery"}}));
  EXPECT_EQ(SavedLives().at("LivesCount"), 4);
}

TEST_F(LivesManagerTest, FocusReturningCreditsInfiniteLives) {
  Prepare(5, 0.0f, 0.0, false, 1000.0f);
  Start();
  WriteCloseRecord(utcNow);
  engine.SetFocused(false);
  utcNow += 400.0;
  engine.SetFocused(true);
  EXPECT_FLOAT_EQ(Bonus()->remainingTime, 600.0f);
}

TEST_F(LivesManagerTest, LosingFocusChangesNothing) {
  Prepare(3, 300.0f);
  Start();
  // A record this old would fill the lives if it were credited, so an unchanged count shows that
  // losing focus does not use it.
  WriteCloseRecord(utcNow - 5000.0);
  engine.SetFocused(false);
  EXPECT_EQ(LivesCount(), 3);
  EXPECT_FLOAT_EQ(LivesTimer(), 300.0f);
}

TEST_F(LivesManagerTest, AfterDisposeNeitherTheRecordNorFocusReachIt) {
  Prepare(3, 300.0f);
  Start();
  manager->Dispose();
  Lives()->SetLivesCount(5);
  EXPECT_EQ(stateChanges, 0);
  // Puts the count back below the maximum; with 5 lives a focus return would have nothing to
  // recover and the check would prove nothing.
  Lives()->SetLivesCount(3);
  WriteCloseRecord(utcNow - 5000.0);
  engine.SetFocused(false);
  engine.SetFocused(true);
  EXPECT_EQ(LivesCount(), 3);
  EXPECT_TRUE(analytics->sent.empty());
}

TEST_F(LivesManagerTest, EveryCountSetRaisesTheStateEvent) {
  Prepare(3, 300.0f);
  Start();
  Lives()->SetLivesCount(3);  // the same value still tells the indicator
  EXPECT_EQ(stateChanges, 1);
  service->DecreaseLives(LivesReasons::GIVE_UP);
  service->IncreaseLives(LivesReasons::REWARDED);
  EXPECT_EQ(stateChanges, 3);
}

TEST_F(LivesManagerTest, AHandlerMayChangeLivesAgain) {
  Prepare(5, 0.0f);
  Start();
  bool refilled = false;
  // The handler runs inside the decrease and calls the service again, which raises the event a
  // second time. The flag is set before that call so the nested run does nothing.
  auto c = manager->OnLivesStateChanged.Subscribe([&] {
    if (!refilled && LivesCount() < 5) {
      refilled = true;
      service->RestoreLives(LivesReasons::IAP);
    }
  });
  service->DecreaseLives(LivesReasons::GIVE_UP);
  EXPECT_EQ(LivesCount(), 5);
  EXPECT_FALSE(manager->IsCountdown());
  // The nested refill finishes first, so its event comes before that of the decrease that caused
  // it.
  EXPECT_EQ(analytics->sent, (std::vector<LifeFlow>{{1, "iap"}, {-1, "give_up"}}));
  // The handler holds a reference to the local refilled, so it has to go before the test body
  // ends.
  manager->OnLivesStateChanged.Unsubscribe(c);
}

TEST_F(LivesManagerTest, MissingCollaboratorsAreNamed) {
  Start();
  try {
    // Only the last argument is null, so the name in the exception can come from no other check.
    LivesManager(service, settings, dataService, analytics, nullptr);
    FAIL() << "no throw";
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "INTPService");
  }
  EXPECT_THROW(LivesManager(nullptr, settings, dataService, analytics, ntp), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game::testing_lives
