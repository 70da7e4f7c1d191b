/*
 * Drives the star progression over saved records and checks its ranges, its current and last bars
 * and its change event. Start fixes the star count, builds and initializes the service and only
 * then subscribes, so the counter sees only what later stars raise. Stars enter through the
 * manager, which shares the records' data service with the progression service, so the new count
 * reaches the progression without a direct call. The closing tests cover the manager alone and the
 * null checks of both constructors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/level/progression/stars_manager.h"
#include "game/level/progression/stars_progression_service.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "tests/game/progression/progression_fixture.h"

namespace game {
namespace {

using progression_test::SavedRecords;

constexpr const char* kKitchen = "sprites/rooms/kitchen_polaroid";
constexpr const char* kGarden = "sprites/rooms/garden_polaroid";

// The default threshold of 5 equals the end of the first worked range, so with those ranges the
// tab unlocks on the same star that completes the kitchen.
std::shared_ptr<StuffProgressionSettings> Ranges(std::vector<StuffProgression> ranges, int32_t minStars = 5) {
  auto settings = std::make_shared<StuffProgressionSettings>();
  settings->Progresses = std::move(ranges);
  settings->MinStarsToUnlockStuff = minStars;
  return settings;
}

// The worked ranges [0, 5) and [5, 12), with the stars count set before the service starts.
class StarsProgressionTest : public ::testing::Test {
 protected:
  void Start(int32_t stars, std::shared_ptr<StuffProgressionSettings> settings =
                                 Ranges({{{0, 5}, kKitchen}, {{5, 12}, kGarden}})) {
    // The count must be in place before Initialize, because a count already past the last range
    // there means the service never follows later stars.
    records.SetStars(stars);
    service = std::make_shared<StarsProgressionService>(settings, records.service);
    service->Initialize();
    changed = service->OnChanged.Subscribe([this] { ++changes; });
  }
  void AddStar() { manager->IncreaseStars("win", false); }

  SavedRecords records;
  // Built from records, so records must stay declared above it.
  std::shared_ptr<StarsManager> manager = std::make_shared<StarsManager>(records.service);
  std::shared_ptr<StarsProgressionService> service;
  // Declared after service, so it is destroyed first, while the service whose event it belongs to
  // still exists.
  platform::ScopedConnection changed;
  int changes = 0;
};

// Progress is the count less the start of its range, over the width of the range: (4 - 0) / (5 -
// 0) = 0.8. MaxCount is the end of the last range.
TEST_F(StarsProgressionTest, FourStarsFillFourFifthsOfTheKitchenAndKeepTheRoomsTabLocked) {
  Start(4);
  EXPECT_EQ(service->MaxCount(), 12);
  EXPECT_EQ(service->CurrentCount(), 4);
  EXPECT_TRUE(service->IsHasProgress());
  EXPECT_EQ(service->CurrentProgressIndex(), 0);
  EXPECT_EQ(service->CurrentProgress(), 4);
  EXPECT_EQ(service->MaxProgress(), 5);
  EXPECT_FLOAT_EQ(service->GetCurrentFillAmount(), 0.8f);
  EXPECT_EQ(service->GetCurrentProgress(), "4/5");
  EXPECT_EQ(service->GetCurrentImage(), kKitchen);
  EXPECT_FALSE(service->IsProgressCompleted());
  EXPECT_TRUE(service->IsStuffTabLocked());
}

// Range ends are exclusive, so 5 already belongs to [5, 12) and reads 5 - 5 = 0 of 12 - 5 = 7. The
// Last values keep the full kitchen bar, 5 of 5, and GetCurrentProgressionIndex stays on the
// completed range while CurrentProgressIndex is already 1.
TEST_F(StarsProgressionTest, TheFifthStarCompletesTheKitchenMovesToTheGardenAndUnlocksTheRoomsTab) {
  Start(4);
  AddStar();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(service->CurrentCount(), 5);
  EXPECT_EQ(service->LastCurrentProgress(), 5);
  EXPECT_EQ(service->LastMaxProgress(), 5);
  EXPECT_EQ(service->CurrentProgressIndex(), 1);
  EXPECT_TRUE(service->IsProgressCompleted());
  EXPECT_EQ(service->GetCurrentProgressionIndex(), 0);
  EXPECT_EQ(service->GetLastImage(), kKitchen);
  EXPECT_EQ(service->GetCurrentImage(), kGarden);
  EXPECT_EQ(service->GetCurrentProgress(), "0/7");
  EXPECT_FALSE(service->IsStuffTabLocked());

  // The completed state lasts for one star: at 6 the last bar is the garden's 1 of 7.
  AddStar();
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(service->IsProgressCompleted());
  EXPECT_EQ(service->LastCurrentProgress(), 1);
  EXPECT_EQ(service->LastMaxProgress(), 7);
  EXPECT_EQ(service->GetLastImage(), kGarden);
}

// Star 12 falls outside [5, 12) and no later range exists, so tracking ends. The image and the
// progression index stay on the last range, while CurrentProgressIndex turns -1.
TEST_F(StarsProgressionTest, PassingTheLastRangeRaisesNothingAndEndsTheTrackingForTheRun) {
  Start(11);
  AddStar();
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(service->IsHasProgress());
  EXPECT_FALSE(service->IsTracking());
  EXPECT_EQ(service->CurrentProgressIndex(), -1);
  EXPECT_FLOAT_EQ(service->GetCurrentFillAmount(), 1.0f);
  EXPECT_EQ(service->GetCurrentProgress(), "");
  EXPECT_TRUE(service->IsProgressCompleted());  // 12 stars is MaxCount
  EXPECT_EQ(service->GetCurrentProgressionIndex(), 1);
  EXPECT_EQ(service->GetCurrentImage(), kGarden);
  EXPECT_EQ(service->GetLastImage(), kGarden);

  AddStar();
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(service->IsProgressCompleted());  // 13 is no longer exactly MaxCount
}

TEST_F(StarsProgressionTest, ACountBeyondEveryRangeAtStartIsNeverFollowed) {
  Start(20);
  EXPECT_FALSE(service->IsTracking());
  AddStar();
  EXPECT_EQ(changes, 0);
  // The count is still current without tracking, as only the event and the range stop following
  // it.
  EXPECT_EQ(service->CurrentCount(), 21);
  EXPECT_EQ(service->GetCurrentProgressionIndex(), 1);
}

// With [0, 5) and [6, 10), a count of 5 is in no range, but one still lies ahead, so the service
// keeps listening without raising the event.
TEST_F(StarsProgressionTest, AGapBetweenStarRangesDoesNotStopTheTrackingForTheRestOfTheRun) {
  Start(4, Ranges({{{0, 5}, kKitchen}, {{6, 10}, kGarden}}, 6));
  AddStar();  // 5: in the gap
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(service->IsHasProgress());
  EXPECT_TRUE(service->IsTracking());

  AddStar();  // 6: the garden range
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(service->CurrentProgressIndex(), 1);
  EXPECT_EQ(service->CurrentProgress(), 0);
  EXPECT_EQ(service->LastMaxProgress(), 0);  // out of a gap no bar was filling
  EXPECT_EQ(service->GetCurrentImage(), kGarden);

  // 7 - 6 = 1 of 10 - 6 = 4.
  AddStar();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(service->LastCurrentProgress(), 1);
  EXPECT_EQ(service->LastMaxProgress(), 4);
}

TEST_F(StarsProgressionTest, ACountStartingInAGapIsFollowedIntoTheNextRange) {
  Start(5, Ranges({{{0, 5}, kKitchen}, {{6, 10}, kGarden}}, 6));
  EXPECT_FALSE(service->IsHasProgress());
  EXPECT_TRUE(service->IsTracking());
  AddStar();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(service->CurrentProgressIndex(), 1);
}

TEST_F(StarsProgressionTest, TheRoomsTabUnlocksAtTheConfiguredStarsCount) {
  Start(4);
  EXPECT_TRUE(service->IsStuffTabLocked());
  AddStar();
  EXPECT_FALSE(service->IsStuffTabLocked());

  // Separate records keep this service apart from the first. Six stars would pass the threshold of
  // 5, so a locked tab shows that the configured 7 decides.
  SavedRecords other;
  other.SetStars(6);
  StarsProgressionService later(Ranges({{{0, 7}, kKitchen}, {{7, 12}, kGarden}}, 7), other.service);
  later.Initialize();
  EXPECT_TRUE(later.IsStuffTabLocked());
}

// Dispose ends the event only; the count still reads the new star.
TEST_F(StarsProgressionTest, AfterDisposeAStarRaisesNothing) {
  Start(1);
  service->Dispose();
  AddStar();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(service->CurrentCount(), 2);
}

TEST_F(StarsProgressionTest, RangeReadsWithoutARangeNameTheMisuse) {
  // Twelve is the exclusive end of the last range, so there is no current range to read.
  Start(12);
  try {
    (void)service->CurrentProgress();
    ADD_FAILURE() << "no error";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("CurrentProgress needs a current star range"), std::string::npos) << e.what();
  }
  EXPECT_THROW((void)service->MaxProgress(), platform::InvalidOperationException);
}

TEST_F(StarsProgressionTest, NoStarRangesAtAllLeaveEveryReadWithASafeAnswer) {
  Start(0, Ranges({}));
  EXPECT_EQ(service->MaxCount(), 0);
  EXPECT_FALSE(service->IsHasProgress());
  // Zero stars equal a MaxCount of 0, which counts as completed.
  EXPECT_TRUE(service->IsProgressCompleted());
  EXPECT_EQ(service->GetCurrentProgressionIndex(), -1);
  EXPECT_EQ(service->GetCurrentImage(), "");
  EXPECT_EQ(service->GetLastImage(), "");
  EXPECT_EQ(service->GetCurrentProgress(), "");
}

TEST(StarsManager, AStarIsAddedToTheSavedRecordAndSavedOnlyWhenAsked) {
  SavedRecords records;
  records.SetStars(2);
  // Saves a baseline of 2, so the unsaved third star shows as a difference between the record and
  // the store.
  records.service->Save();
  StarsManager manager(records.service);
  int raised = 0;
  platform::ScopedConnection c = records.Stars()->OnChanged.Subscribe([&] { ++raised; });

  manager.IncreaseStars("win", false);
  EXPECT_EQ(records.Stars()->StarsCount(), 3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(records.SavedStars(), 2);

  platform::LogCapture log;
  manager.IncreaseStars("add_one_star", true);
  EXPECT_EQ(records.Stars()->StarsCount(), 4);
  EXPECT_EQ(records.SavedStars(), 4);
}

TEST(StarsManager, ADocumentWithoutAStarsRecordIsLoggedAndLeftAsItIs) {
  SavedRecords records;
  // Takes the record out of the document; the manager must log this and return, not throw.
  records.service->GamePlayData()->StorageData().Stars().SetData(nullptr);
  StarsManager manager(records.service);
  platform::LogCapture log;
  manager.IncreaseStars("win", true);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[StarsManager] The saved document has no stars record"));
}

TEST(StarsProgression, MissingCollaboratorsAreNamed) {
  SavedRecords records;
  // Each call passes one null beside a valid argument, so the type named in the message can only
  // come from that null.
  const auto settings = std::make_shared<StuffProgressionSettings>();
  try {
    StarsProgressionService(nullptr, records.service);
    ADD_FAILURE();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("StuffProgressionSettings"), std::string::npos);
  }
  try {
    StarsProgressionService(settings, nullptr);
    ADD_FAILURE();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("GamePlayDataService"), std::string::npos);
  }
  EXPECT_THROW(StarsManager(nullptr), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game
