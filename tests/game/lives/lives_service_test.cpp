// LivesService: the changes callers make, what each saves and reports, and what it refuses.
#include <gtest/gtest.h>

#include <string>

#include "game/economy/lives/lives_reasons.h"
#include "platform/base/exceptions.h"
#include "tests/game/lives/lives_world.h"

namespace game::testing_lives {
namespace {

using LivesServiceTest = LivesWorld;

// Calls LivesService directly and checks what each change does to the count, the saved text, the
// analytics list and the manager's state event. An accepted change touches all four once, while a
// refused one touches none. The manager started by the fixture takes part as well: it reacts to
// the count and sets the timer that the service then saves, so the order of these steps is tested
// too.
TEST_F(LivesServiceTest, ReasonsAreTheFixedAnalyticsTexts) {
  struct Case {
    const char* reason;
    const char* text;
  };
  const Case cases[] = {
      {LivesReasons::GIVE_UP, "give_up"},
      {LivesReasons::LEVEL_LEAVED, "level_leaved"},
      {LivesReasons::REWARDED, "rewarded"},
      {LivesReasons::IAP, "iap"},
      {LivesReasons::RECOVERY, "recovery"},
      {LivesReasons::RESTORED, "restored"},
      {LivesReasons::INTERRUPTED_GAME_PROCESS, "interrupted_game_process"},
  };
  // Compares the characters and not the pointers, so a changed text fails even if the constant
  // keeps its name.
  for (const Case& c : cases) EXPECT_STREQ(c.reason, c.text);

  LifeFlowAnalyticsEvent flow(-1, LivesReasons::GIVE_UP);
  EXPECT_EQ(flow.Name(), "life_flow");
  EXPECT_FALSE(flow.IsForcedSend());
  AnalyticParameters expected;
  expected.Add("value", int32_t{-1});
  expected.Add("reason", std::string("give_up"));
  EXPECT_EQ(flow.Parameters(), expected);
}

TEST_F(LivesServiceTest, QueriesFollowTheSavedCountAndTheBonusTime) {
  struct Case {
    int32_t lives;
    float infinite;
    bool full, empty, infiniteLives;
  };
  // Full means at or above the maximum and empty means zero or below, so counts outside the range
  // still get a clear answer. Any bonus time above 0 counts as infinite lives, even half a second,
  // and it does not alter the answer for full.
  const Case cases[] = {
      {5, 0.0f, true, false, false},
      {0, 0.0f, false, true, false},
      {3, 0.0f, false, false, false},
      {5, 0.5f, true, false, true},
      {7, 0.0f, true, false, false},   // a damaged save above the maximum is full
      {-2, 0.0f, false, true, false},  // and one below zero is empty: no start on a debt
  };
  for (const Case& c : cases) {
    Prepare(c.lives, 0.0f, 0.0, false, c.infinite);
    Start();
    SCOPED_TRACE(c.lives);
    EXPECT_EQ(service->MaxLives(), 5);
    EXPECT_EQ(service->IsLivesFull(), c.full);
    EXPECT_EQ(service->IsLivesEmpty(), c.empty);
    EXPECT_EQ(service->IsInfiniteLives(), c.infiniteLives);
    manager->Dispose();
  }
}

TEST_F(LivesServiceTest, EveryChangeSavesOnceAndReportsItsSignedValue) {
  struct Case {
    const char* name;
    int32_t lives;
    // A member pointer lets one table drive the three methods, which share a signature. The call
    // goes through service.get(), as the smart pointer has no ->* operator of its own.
    void (LivesService::*change)(const std::string&);
    const char* reason;
    int32_t expectedLives;
    int32_t expectedValue;
  };
  // The reported value is the change in the count and not the new count: a refill from 2 reports 5
  // - 2, so 3, and a decrease reports -1.
  const Case cases[] = {
      {"decrease from full", 5, &LivesService::DecreaseLives, LivesReasons::GIVE_UP, 4, -1},
      {"decrease to empty", 1, &LivesService::DecreaseLives, LivesReasons::LEVEL_LEAVED, 0, -1},
      {"increase below full", 2, &LivesService::IncreaseLives, LivesReasons::REWARDED, 3, 1},
      {"increase to full", 4, &LivesService::IncreaseLives, LivesReasons::REWARDED, 5, 1},
      {"refill from two", 2, &LivesService::RestoreLives, LivesReasons::IAP, 5, 3},
      {"refill from empty", 0, &LivesService::RestoreLives, LivesReasons::IAP, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.lives, 300.0f);
    Start();
    (service.get()->*c.change)(c.reason);
    EXPECT_EQ(LivesCount(), c.expectedLives);
    EXPECT_EQ(SaveCount(), 1u);
    EXPECT_EQ(SavedLives().at("LivesCount"), c.expectedLives);
    EXPECT_EQ(analytics->sent, (std::vector<LifeFlow>{{c.expectedValue, c.reason}}));
    // A refill of several lives sets the count in one step, so the event is raised once and not
    // once for each life.
    EXPECT_EQ(stateChanges, 1);
    manager->Dispose();
  }
}

TEST_F(LivesServiceTest, RefusedChangesNeitherSaveNorReportNorRaise) {
  struct Case {
    const char* name;
    int32_t lives;
    float infinite;
    void (LivesService::*change)(const std::string&);
  };
  // Infinite lives block both directions, so a count of 2 cannot grow and a count of 5 cannot
  // shrink while the bonus runs. A refill above full has to stop before it works out its value,
  // which would be 5 - 7.
  const Case cases[] = {
      {"increase while full", 5, 0.0f, &LivesService::IncreaseLives},
      {"increase during infinite lives", 2, 100.0f, &LivesService::IncreaseLives},
      {"decrease at zero", 0, 0.0f, &LivesService::DecreaseLives},
      {"decrease during infinite lives", 5, 100.0f, &LivesService::DecreaseLives},
      {"refill while full", 5, 0.0f, &LivesService::RestoreLives},
      {"refill above full", 7, 0.0f, &LivesService::RestoreLives},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.lives, 0.0f, 0.0, false, c.infinite);
    Start();
    (service.get()->*c.change)(LivesReasons::REWARDED);
    EXPECT_EQ(LivesCount(), c.lives);
    EXPECT_EQ(SaveCount(), 0u);
    EXPECT_TRUE(analytics->sent.empty());
    EXPECT_EQ(stateChanges, 0);
    manager->Dispose();
  }
}

TEST_F(LivesServiceTest, RefillWorksDuringInfiniteLives) {
  Prepare(1, 300.0f, 0.0, false, 100.0f);
  Start();
  // Unlike IncreaseLives, a refill is accepted while the bonus runs, which is how a purchase can
  // grant the time and fill the lives together. From 1 to 5 the value is 4.
  service->RestoreLives(LivesReasons::IAP);
  EXPECT_EQ(LivesCount(), 5);
  EXPECT_EQ(analytics->sent, (std::vector<LifeFlow>{{4, "iap"}}));
}

TEST_F(LivesServiceTest, ChangesOfTheCountReachTheTimersBeforeTheSave) {
  // A decrease from full must save the started countdown with the new count, or a restart right
  // after would find 4 lives and no timer.
  Prepare(5, 0.0f);
  Start();
  service->DecreaseLives(LivesReasons::GIVE_UP);
  // Reads the saved text and not the live record: 600 is there only if the manager set the timer
  // before the service saved.
  EXPECT_FLOAT_EQ(SavedLives().at("remainingTime").get<float>(), 600.0f);
  EXPECT_TRUE(manager->IsCountdown());

  // A life lost below the maximum leaves the running countdown alone.
  Run(100.0);
  service->DecreaseLives(LivesReasons::GIVE_UP);
  // The count goes from 4 to 3 with 600 - 100 s on the timer, and both the live and the saved
  // value must keep that 500.
  EXPECT_FLOAT_EQ(LivesTimer(), 500.0f);
  EXPECT_FLOAT_EQ(SavedLives().at("remainingTime").get<float>(), 500.0f);

  // A life gained below the maximum restarts it; reaching the maximum stops it.
  service->IncreaseLives(LivesReasons::REWARDED);
  // The gain from 3 to 4 drops the 500 s left and begins a whole period.
  EXPECT_FLOAT_EQ(LivesTimer(), 600.0f);
  EXPECT_TRUE(manager->IsCountdown());
  service->IncreaseLives(LivesReasons::REWARDED);
  EXPECT_EQ(LivesCount(), 5);
  EXPECT_FALSE(manager->IsCountdown());
}

TEST_F(LivesServiceTest, MissingCollaboratorsAreNamed) {
  // One argument is null in each call, so each check is exercised by itself.
  EXPECT_THROW(LivesService(nullptr, dataService, analytics), platform::ArgumentNullException);
  EXPECT_THROW(LivesService(settings, nullptr, analytics), platform::ArgumentNullException);
  EXPECT_THROW(LivesService(settings, dataService, nullptr), platform::ArgumentNullException);
  // This part only reads the name; that the same call throws is checked by the line above.
  try {
    LivesService(settings, dataService, nullptr);
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "IAnalyticsService");
  }
}

}  // namespace
}  // namespace game::testing_lives
