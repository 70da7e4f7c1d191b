#include "game/core/utils/rect_extensions.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using platform::Rect;

TEST(RectExtensions, EncapsulateHoldsBothRectanglesByTheirCorners) {
  struct Case {
    Rect a;
    Rect b;
    Rect expected;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, {2, 3, 1, 1}, {0, 0, 3, 4}},
      {{0, 0, 4, 4}, {1, 1, 1, 1}, {0, 0, 4, 4}},  // one inside the other
      {{-2, -1, 1, 1}, {0, 0, 0, 0}, {-2, -1, 2, 1}},
      {{2, 2, -2, -2}, {3, 3, 1, 1}, {0, 0, 4, 4}},  // negative width and height still count by their corners
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RectExtensions::Encapsulate(c.a, c.b), c.expected);
    EXPECT_EQ(RectExtensions::Encapsulate(c.b, c.a), c.expected);
  }
}

}  // namespace
}  // namespace game
