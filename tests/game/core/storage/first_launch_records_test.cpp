// FirstLaunchRecords: the first-launch value of a record comes from its one owner, fresh each time.
#include "game/core/storage/first_launch_records.h"

#include <gtest/gtest.h>

#include "game/core/storage/records/lifes_data.h"
#include "game/core/storage/records/stuff_data.h"

namespace game {
namespace {

TEST(FirstLaunchRecords, ARecordNobodySetStartsAsItsTypesDefault) {
  // With no maker set for the type, Make builds the record itself and does not return null.
  FirstLaunchRecords records;
  auto stuff = records.Make<storage::StuffData>();
  ASSERT_NE(stuff, nullptr);
  EXPECT_TRUE(stuff->levelsCompleted.empty());
}

TEST(FirstLaunchRecords, EachMakeIsANewRecordFromTheOwnersValue) {
  FirstLaunchRecords records;
  int32_t livesOnStart = 5;
  // The maker captures livesOnStart by reference and runs again for the second Make, so the 7
  // assigned below reaches that record, while the 1 written into the first does not.
  records.Set<storage::LifesData>([&] { return std::make_shared<storage::LifesData>(livesOnStart, 0.0f); });
  auto first = records.Make<storage::LifesData>();
  first->SetLivesCount(1);
  livesOnStart = 7;  // read when the record is made, as settings are
  auto second = records.Make<storage::LifesData>();
  EXPECT_NE(first, second);
  EXPECT_EQ(second->LivesCount(), 7);
}

TEST(FirstLaunchRecords, ASecondOwnerOfOneRecordOrAnEmptyMakerIsAMistake) {
  FirstLaunchRecords records;
  records.Set<storage::LifesData>([] { return std::make_shared<storage::LifesData>(5, 0.0f); });
  // The second Set throws and leaves the first maker in place, so Make still gives 5 lives and not
  // 3.
  EXPECT_THROW(records.Set<storage::LifesData>([] { return std::make_shared<storage::LifesData>(3, 0.0f); }),
               platform::InvalidOperationException);
  EXPECT_EQ(records.Make<storage::LifesData>()->LivesCount(), 5);
  // An empty maker is refused when it is set, before any record is asked for.
  EXPECT_THROW(records.Set<storage::StuffData>(nullptr), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game
