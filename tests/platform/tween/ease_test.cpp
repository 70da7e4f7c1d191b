/*
 * Checks the easing function Evaluate at its ends, at known points inside and for its overall
 * shape. A shared list of curves drives the end and shape tests, while a table of worked values
 * pins the formulas. Each check is a plain call without state, so the order does not matter.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <array>

namespace platform::tween {
namespace {

// Kept by hand: a curve left out here skips the end and shape tests.
constexpr std::array kAllEases = {Ease::Linear,   Ease::OutQuad,   Ease::InOutSine, Ease::OutQuart,
                                  Ease::OutQuint, Ease::OutBounce, Ease::InBounce};

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOneAndClampsOutside) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
  }
}

TEST(Ease, CurvesTakeTheirKnownValuesInside) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // OutQuad at 0.25 is 1 - 0.75² = 0.4375. The four OutBounce inputs fall in its four arcs, and
  // InBounce mirrors it: at 0.75 it is 1 - OutBounce(0.25) = 0.52734375.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::OutBounce, 0.25f, 0.47265625f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.8f, 0.94f},      {Ease::OutBounce, 0.95f, 0.98453125f},
      {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InBounce, 0.75f, 0.52734375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Ease, SmoothCurvesRiseMonotonicallyAndBouncesStayWithinTheUnitRange) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    // Bounces fall back between hits, so just their range is checked.
    const bool bounces = ease == Ease::OutBounce || ease == Ease::InBounce;
    float previous = 0.0f;
    for (int i = 1; i <= 200; ++i) {
      const float v = Evaluate(ease, static_cast<float>(i) / 200.0f);
      EXPECT_GE(v, 0.0f);
      EXPECT_LE(v, 1.0f);
      if (!bounces) {
        EXPECT_GE(v, previous);
      }
      previous = v;
    }
  }
}

}  // namespace
}  // namespace platform::tween
