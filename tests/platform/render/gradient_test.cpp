#include "platform/render/gradient.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/exceptions.h"

namespace platform::render {
namespace {

constexpr Color Red(1, 0, 0);
constexpr Color Green(0, 1, 0);
constexpr Color Blue(0, 0, 1);

void ExpectColorNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Red at 0.2, green at 0.6, blue at 1; alpha 0 at 0 rising to 1 at 0.5, so colour and alpha walk
// different key times.
Gradient ThreeColours(GradientMode mode) {
  Gradient g;
  g.SetKeys({{Red, 0.2f}, {Green, 0.6f}, {Blue, 1.0f}}, {{0.0f, 0.0f}, {1.0f, 0.5f}});
  g.SetMode(mode);
  return g;
}

struct KeyCase {
  float time;
  Color expected;
};

TEST(GradientTest, BlendIsPiecewiseLinearAndClampedToTheEndKeys) {
  const Gradient g = ThreeColours(GradientMode::Blend);
  const std::vector<KeyCase> cases = {
      {-1.0f, Color(1, 0, 0, 0)},         // before every key: the first keys
      {0.0f, Color(1, 0, 0, 0)},          //
      {0.2f, Color(1, 0, 0, 0.4f)},       // on a colour key; alpha between its keys
      {0.4f, Color(0.5f, 0.5f, 0, 0.8f)}, // halfway red to green
      {0.5f, Color(0.25f, 0.75f, 0, 1)},  //
      {0.6f, Color(0, 1, 0, 1)},          // past the last alpha key: alpha clamped
      {0.8f, Color(0, 0.5f, 0.5f, 1)},    //
      {1.0f, Color(0, 0, 1, 1)},          //
      {2.0f, Color(0, 0, 1, 1)},          // after every key: the last keys
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.time);
    ExpectColorNear(g.Evaluate(c.time), c.expected);
  }
}

TEST(GradientTest, FixedTakesTheFirstKeyAtOrAfterTheTime) {
  const Gradient g = ThreeColours(GradientMode::Fixed);
  const std::vector<KeyCase> cases = {
      {-1.0f, Color(1, 0, 0, 0)},  //
      {0.0f, Color(1, 0, 0, 0)},   // on the first alpha key
      {0.1f, Color(1, 0, 0, 1)},   // alpha steps to the key at 0.5 at once
      {0.2f, Color(1, 0, 0, 1)},   // exactly on a key: that key
      {0.21f, Color(0, 1, 0, 1)},  // just after: the next key, no blending
      {0.6f, Color(0, 1, 0, 1)},   //
      {0.61f, Color(0, 0, 1, 1)},  //
      {1.5f, Color(0, 0, 1, 1)},   // past the last key: the last key
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.time);
    ExpectColorNear(g.Evaluate(c.time), c.expected);
  }
}

TEST(GradientTest, KeysAreSortedByTimeWhateverOrderTheyCameIn) {
  Gradient g;
  g.SetKeys({{Blue, 1.0f}, {Red, 0.0f}, {Green, 0.5f}}, {{0.25f, 1.0f}, {0.75f, 0.0f}});
  ASSERT_EQ(g.ColorKeys().size(), 3u);
  EXPECT_EQ(g.ColorKeys()[0].color, Red);
  EXPECT_EQ(g.ColorKeys()[1].color, Green);
  EXPECT_EQ(g.ColorKeys()[2].color, Blue);
  EXPECT_FLOAT_EQ(g.AlphaKeys()[0].alpha, 0.75f);
  ExpectColorNear(g.Evaluate(0.25f), Color(0.5f, 0.5f, 0, 0.625f));
}

TEST(GradientTest, KeysOfEqualTimeKeepTheirOrderAndBlendStepsBetweenThem) {
  Gradient g;
  g.SetKeys({{Red, 0.5f}, {Blue, 0.5f}}, {});
  ExpectColorNear(g.Evaluate(0.4f), Red);
  ExpectColorNear(g.Evaluate(0.6f), Blue);
}

TEST(GradientTest, ANewGradientIsOpaqueWhiteAndEmptyKeysReadAsWhiteAndOpaque) {
  const Gradient fresh;
  ExpectColorNear(fresh.Evaluate(0.3f), Color::White());
  Gradient empty;
  empty.SetKeys({}, {});
  ExpectColorNear(empty.Evaluate(0.3f), Color::White());
}

TEST(GradientTest, ColourAloneIgnoresTheAlphaOfColourKeys) {
  Gradient g;
  g.SetKeys({{Color(1, 0, 0, 0.1f), 0.0f}}, {{0.3f, 0.0f}});
  ExpectColorNear(g.EvaluateColor(0.5f), Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(g.EvaluateAlpha(0.5f), 0.3f);
}

TEST(GradientTest, MoreThanEightKeysOfOneKindIsAProgrammingError) {
  const std::vector<GradientColorKey> nineColours(9, GradientColorKey{Red, 0.0f});
  const std::vector<GradientAlphaKey> nineAlphas(9, GradientAlphaKey{1.0f, 0.0f});
  const std::vector<GradientColorKey> eightColours(8, GradientColorKey{Red, 0.0f});
  Gradient g;
  EXPECT_THROW(g.SetKeys(nineColours, {}), ArgumentException);
  EXPECT_THROW(g.SetKeys(eightColours, nineAlphas), ArgumentException);
  EXPECT_NO_THROW(g.SetKeys(eightColours, {}));
  EXPECT_EQ(g.ColorKeys().size(), 8u);
}

}  // namespace
}  // namespace platform::render
