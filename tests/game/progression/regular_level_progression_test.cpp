/*
 * Checks how a level number becomes progress within a half-open range, and when the service moves
 * to another range. The fixture stores a level and a game state, starts the service over them and
 * counts its change events. Progress is the level minus the range's start, out of the range's
 * length. Tests then change the level or the state and compare the current values with the last
 * committed ones. The game state matters: a level change during gameplay keeps the range, while
 * one in the menu looks it up again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/level/progression/regular_level_progression_service.h"
#include "platform/base/exceptions.h"
#include "tests/game/progression/progression_fixture.h"

namespace game {
namespace {

using progression_test::SavedRecords;

// The worked ranges [1, 6) and [6, 16), with the level number and game state set before the start.
class RegularLevelProgressionTest : public ::testing::Test {
 protected:
  // The level and state must be stored before Initialize, which picks the range from them. The
  // subscription comes last, so changes counts only what happens after the start.
  void Start(int32_t level, GameState state, std::vector<Progression> ranges = {{1, 6}, {6, 16}}) {
    records.SetLevel(level);
    records.gameManager->ChangeState(state);
    auto settings = std::make_shared<ProgressionSettings>();
    settings->progresses = std::move(ranges);
    service = std::make_shared<RegularLevelProgressionService>(settings, records.service, records.gameManager);
    service->Initialize();
    changed = service->OnChanged.Subscribe([this] { ++changes; });
  }

  SavedRecords records;
  std::shared_ptr<RegularLevelProgressionService> service;
  // Declared after the service, so it is destroyed before the fixture lets go of the service.
  platform::ScopedConnection changed;
  int changes = 0;
};

TEST_F(RegularLevelProgressionTest, AWinInALevelFillsTheBarToItsEndAndTheMenuMovesToTheNextRange) {
  // Level 5 lies in [1, 6): progress is 5 - 1 = 4 out of 6 - 1 = 5.
  Start(5, GameState::Gameplay);
  EXPECT_EQ(service->GetProgressIndex(), 0);
  EXPECT_EQ(service->CurrentProgress(), 4);
  EXPECT_EQ(service->MaxProgress(), 5);

  service->Commit();  // the win, before the level number rises
  EXPECT_EQ(service->LastCurrentProgress(), 4);
  EXPECT_EQ(service->LastMaxProgress(), 5);
  // Still in gameplay, so the range stays [1, 6) and progress becomes 6 - 1 = 5 of 5. The
  // committed 4 of 5 remains as the last value, 0.8, and a bar can run from there to 1.0.
  records.SetLevel(6);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(service->GetProgressIndex(), 0);  // no new lookup inside a level
  EXPECT_FLOAT_EQ(service->GetLastProgress01(), 0.8f);
  EXPECT_FLOAT_EQ(service->GetProgress01(), 1.0f);
  EXPECT_TRUE(service->IsProgressCompleted());
  EXPECT_FLOAT_EQ(service->GetProgressPercent(), 100.0f);

  records.gameManager->ChangeState(GameState::Main);
  // The full 5 of 5 is kept as the last value before the range changes to [6, 16), where level 6
  // gives 6 - 6 = 0.
  service->Commit();  // the regular tab, back from the level
  EXPECT_EQ(service->LastCurrentProgress(), 5);
  EXPECT_EQ(service->LastMaxProgress(), 5);
  EXPECT_EQ(service->GetProgressIndex(), 1);
  EXPECT_EQ(service->CurrentProgress(), 0);
  EXPECT_FALSE(service->IsProgressCompleted());
}

TEST_F(RegularLevelProgressionTest, ALevelNumberChangeInTheMenuMovesTheRangeAtOnce) {
  Start(5, GameState::Main);
  // In the menu the new level alone moves the range; no Commit is needed.
  records.SetLevel(6);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(service->GetProgressIndex(), 1);
  EXPECT_FLOAT_EQ(service->GetProgress01(), 0.0f);
}

TEST_F(RegularLevelProgressionTest, TheInitialiseStepCommitsTheRangeOfTheStoredLevel) {
  Start(3, GameState::Main);
  EXPECT_EQ(service->CurrentLevel(), 3);
  EXPECT_EQ(service->LastCurrentProgress(), 2);
  EXPECT_EQ(service->LastMaxProgress(), 5);
  EXPECT_FLOAT_EQ(service->GetLastProgress01(), 0.4f);
}

TEST_F(RegularLevelProgressionTest, ThePercentIsTruncatedTowardZero) {
  // The range has length 3, so level 2 gives 33.3 and level 3 gives 66.7. The second tells
  // truncation from rounding, which would yield 67.
  Start(2, GameState::Main, {{1, 4}});
  EXPECT_FLOAT_EQ(service->GetProgress01(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(service->GetProgressPercent(), 33.0f);
  records.SetLevel(3);
  EXPECT_FLOAT_EQ(service->GetProgressPercent(), 66.0f);
}

TEST_F(RegularLevelProgressionTest, ALevelBeyondEveryRangeHasNoProgressAndIsNeverFollowed) {
  // 16 is the excluded end of the last range, so no range holds it.
  Start(16, GameState::Main);
  EXPECT_FALSE(service->IsHasProgress());
  EXPECT_FLOAT_EQ(service->GetProgress01(), 0.0f);
  EXPECT_FLOAT_EQ(service->GetLastProgress01(), 0.0f);
  EXPECT_FLOAT_EQ(service->GetProgressPercent(), 0.0f);
  EXPECT_EQ(service->GetProgressIndex(), -1);
  EXPECT_EQ(service->LastMaxProgress(), 0);
  // Level 2 would fit [1, 6), but a start without a range leaves the service deaf to later level
  // changes.
  records.SetLevel(2);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(service->IsHasProgress());
  EXPECT_THROW((void)service->CurrentProgress(), platform::InvalidOperationException);
  EXPECT_THROW((void)service->MaxProgress(), platform::InvalidOperationException);
  EXPECT_THROW((void)service->IsProgressCompleted(), platform::InvalidOperationException);
}

TEST_F(RegularLevelProgressionTest, AfterDisposeALevelNumberChangeRaisesNothing) {
  Start(2, GameState::Main);
  service->Dispose();
  // The test's own subscription is still in place, so a count of 0 means the disposed service
  // raised nothing.
  records.SetLevel(3);
  EXPECT_EQ(changes, 0);
}

TEST(RegularLevelProgression, MissingCollaboratorsAreNamed) {
  SavedRecords records;
  const auto settings = std::make_shared<ProgressionSettings>();
  struct Case {
    const char* name;
    std::shared_ptr<ProgressionSettings> settings;
    std::shared_ptr<GamePlayDataService> data;
    std::shared_ptr<GameManager> manager;
  };
  const Case cases[] = {{"ProgressionSettings", nullptr, records.service, records.gameManager},
                        {"GamePlayDataService", settings, nullptr, records.gameManager},
                        {"GameManager", settings, records.service, nullptr}};
  for (const Case& c : cases) {
    try {
      // Each row leaves out one argument, and the constructor itself must throw; Initialize is
      // never reached.
      RegularLevelProgressionService(c.settings, c.data, c.manager);
      ADD_FAILURE() << c.name;
    } catch (const platform::ArgumentNullException& e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace game
