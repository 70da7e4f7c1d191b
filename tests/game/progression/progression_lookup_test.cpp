/*
 * Checks two lookups over ranges that include From and exclude To. One returns the index of the
 * first range holding a value, or -1; the other tells whether the value is still below the end of
 * some range. The same calls are then made on star ranges, which carry a picture beside their
 * bounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/level/progression/progression.h"

namespace game {
namespace {

struct LookupCase {
  const char* name;
  std::vector<Progression> ranges;
  int32_t value;
  int expectedIndex;
  bool expectedAhead;
};

TEST(ProgressionLookup, TheFirstRangeHoldingTheValueWinsAndGapsAndThePastHoldNothing) {
  const std::vector<Progression> levels{{1, 4}, {4, 7}, {7, 13}};
  // The value 5 belongs to neither range here, since the first stops before 5 and the second
  // begins at 6.
  const std::vector<Progression> gap{{0, 5}, {6, 10}};
  const std::vector<Progression> overlap{{0, 5}, {3, 8}};
  const LookupCase cases[] = {
      {"before the first range", levels, 0, -1, true},
      {"From of the first range", levels, 1, 0, true},
      {"last value of the first range", levels, 3, 0, true},
      {"To of a range is From of the next", levels, 4, 1, true},
      {"last value of the last range", levels, 12, 2, true},
      {"To of the last range is past it", levels, 13, -1, false},
      {"far past the last range", levels, 400, -1, false},
      {"a value in a gap", gap, 5, -1, true},
      {"the first value after a gap", gap, 6, 1, true},
      {"overlap resolves to the earlier range", overlap, 4, 0, true},
      {"past the earlier of two overlapping ranges", overlap, 6, 1, true},
      {"no ranges at all", {}, 0, -1, false},
  };
  for (const LookupCase& c : cases) {
    EXPECT_EQ(FindProgressionIndex(c.ranges, c.value), c.expectedIndex) << c.name;
    EXPECT_EQ(HasProgressionAhead(c.ranges, c.value), c.expectedAhead) << c.name;
  }
}

TEST(ProgressionLookup, StarRangesAreLookedUpLikeLevelRanges) {
  // Both bounds meet at 5, and 5 resolves to index 1 because To is exclusive.
  const std::vector<StuffProgression> stars{{{0, 5}, "a"}, {{5, 10}, "b"}};
  EXPECT_EQ(FindProgressionIndex(stars, 4), 0);
  EXPECT_EQ(FindProgressionIndex(stars, 5), 1);
  EXPECT_EQ(FindProgressionIndex(stars, 10), -1);
  // Length is To minus From, here 10 - 5.
  EXPECT_EQ(stars[1].Length(), 5);
}

}  // namespace
}  // namespace game
