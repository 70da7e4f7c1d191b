/*
 * Checks that random draws repeat for a seed and stay inside their range, with the lower bound
 * included and the upper one left out.
 */
#include "platform/tween/random_source.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace platform::tween {
namespace {

TEST(RandomSource, TheSameSeedGivesTheSameDrawsAndSetSeedStartsOver) {
  RandomSource a(42);
  RandomSource b(42);
  std::vector<float> first, second;
  for (int i = 0; i < 50; ++i) {
    first.push_back(a.Range(-1.0f, 1.0f));
    second.push_back(b.Range(-1.0f, 1.0f));
  }
  EXPECT_EQ(first, second);
  a.SetSeed(42);
  EXPECT_EQ(a.Range(-1.0f, 1.0f), first.front());
}

TEST(RandomSource, DrawsStayInsideTheirHalfOpenRange) {
  RandomSource random(7);
  std::set<int> ints;
  for (int i = 0; i < 500; ++i) {
    const float f = random.Range(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LT(f, 3.0f);
    ints.insert(random.Range(-2, 3));
  }
  // Equality shows both that each of the five values turned up and that the bound 3 never did.
  EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
  struct Case {
    float min;
    float max;
  };
  // An empty or reversed range gives its minimum instead of failing.
  for (const auto& c : {Case{1.0f, 1.0f}, Case{5.0f, -5.0f}}) EXPECT_EQ(random.Range(c.min, c.max), c.min);
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(4, -9), 4);
  // The lowest int must work as a bound without overflow.
  EXPECT_EQ(random.Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

}  // namespace
}  // namespace platform::tween
