/*
 * Random picks are tested through explicitly seeded sources, so each run draws the same items and
 * a failure can be repeated. The remaining tests cover removing duplicates and turning a 0 to 1
 * progress into a whole percent.
 */
#include "game/core/utils/collection_extensions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/utils/level_extensions.h"

namespace game {
namespace {

TEST(CollectionExtensions, RandomItemDrawsFromTheHalfOpenRangeAndNothingFromAnEmptyList) {
  const std::vector<std::string> list{"a", "b", "c", "d"};
  platform::tween::RandomSource random(11);
  struct Case {
    int from;
    int to;
    std::set<std::string> reachable;
  };
  const Case cases[] = {
      {0, CollectionExtensions::kToEnd, {"a", "b", "c", "d"}},
      {1, 3, {"b", "c"}},  // the upper bound is excluded
      {2, 3, {"c"}},
      {3, 3, {"d"}},  // an empty range gives the item at `from`
  };
  for (const auto& c : cases) {
    std::set<std::string> drawn;
    // With at most four candidates, 200 draws practically reach each of them, so the set shows
    // both that nothing outside the range appears and that nothing inside it is left out.
    for (int i = 0; i < 200; ++i) drawn.insert(*CollectionExtensions::RandomItem(list, c.from, c.to, random));
    EXPECT_EQ(drawn, c.reachable) << c.from << ".." << c.to;
  }
  // An empty list is an ordinary case with an empty result, while a start index past the end, 5 in
  // a list of four, throws.
  EXPECT_EQ(CollectionExtensions::RandomItem(std::vector<int>{}), std::nullopt);
  EXPECT_THROW(CollectionExtensions::RandomItem(list, 5, 9, random), std::out_of_range);
}

TEST(CollectionExtensions, TheSameSeedPicksTheSameItems) {
  const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9};
  platform::tween::RandomSource first(5);
  platform::tween::RandomSource second(5);
  std::vector<int> a, b;
  // The draws alternate between the two sources, so equal results also show that neither disturbs
  // the other's sequence.
  for (int i = 0; i < 20; ++i) {
    a.push_back(*CollectionExtensions::RandomItem(list, 0, -1, first));
    b.push_back(*CollectionExtensions::RandomItem(list, 0, -1, second));
  }
  EXPECT_EQ(a, b);
}

TEST(EnumerableExtensions, GetHashSetHoldsTheDistinctItems) {
  const std::vector<std::string> types{"level_start", "level_finish", "level_start"};
  const auto set = EnumerableExtensions::GetHashSet(types);
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.contains("level_start"));
  EXPECT_TRUE(set.contains("level_finish"));
  EXPECT_TRUE(EnumerableExtensions::GetHashSet(std::vector<int>{}).empty());
}

// The presenter form of GetProgress needs nothing from its argument beyond this one method.
struct Presenter {
  float progress;
  float GetProgress01() const { return progress; }
};

TEST(LevelExtensions, GetProgressIsTheWholePercentRoundedDown) {
  struct Case {
    float progress01;
    float percent;
  };
  // 0.999 gives 99, so 100 is kept for real completion. 0.29f is stored slightly below 0.29:
  // multiplied by 100 in float it rounds to 29, but in double it would stay just under and round
  // down to 28.
  const Case cases[] = {{0.0f, 0.0f}, {0.999f, 99.0f}, {1.0f, 100.0f}, {0.29f, 29.0f}, {0.5f, 50.0f}, {0.0049f, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_EQ(LevelExtensions::GetProgress(c.progress01), c.percent) << c.progress01;
    EXPECT_EQ(LevelExtensions::GetProgress(Presenter{c.progress01}), c.percent) << c.progress01;
  }
}

}  // namespace
}  // namespace game
