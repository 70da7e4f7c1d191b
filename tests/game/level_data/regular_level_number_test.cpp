// The stored level number grows without bound; the regular level played cycles through the list.
#include <gtest/gtest.h>

#include "game/level/data/regular_level_number.h"
#include "platform/base/exceptions.h"

namespace game {
namespace {

// Each case expects stored numbers to run from 1 to count and then start again: with 30 levels, 31
// gives 1 and 2147483647 gives 7, since 71582788 full rounds use 2147483640. Zero and negative
// numbers are expected to give level 1.
TEST(WrapRegularLevelNumber, StoredNumbersCycleThroughTheListFromOne) {
  struct Case {
    int32_t stored;
    int32_t count;
    int32_t expected;
  };
  const Case cases[] = {
      {1, 30, 1},  {29, 30, 29}, {30, 30, 30}, {31, 30, 1},  {60, 30, 30}, {61, 30, 1},
      {0, 30, 1},  {-5, 30, 1},  {1, 1, 1},    {7, 1, 1},    {7, 6, 1},    {12, 6, 6},
      {2147483647, 30, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapRegularLevelNumber(c.stored, c.count), c.expected) << "stored " << c.stored << ", count " << c.count;
  }
}

// A count of zero or below must throw, because no result could name a level.
TEST(WrapRegularLevelNumber, AnEmptyListHasNoLevelToPlay) {
  EXPECT_THROW(WrapRegularLevelNumber(1, 0), platform::InvalidOperationException);
  EXPECT_THROW(WrapRegularLevelNumber(5, -1), platform::InvalidOperationException);
}

}  // namespace
}  // namespace game
