/*
 * Drives a manual clock from zero and checks that a step adds to it and that waiting jumps ahead
 * but not back.
 */
#include "platform/app/clock.h"

#include <gtest/gtest.h>

namespace {

using platform::app::ManualClock;

TEST(ManualClock, AdvancesAndWaitsWithoutEverGoingBack) {
  ManualClock clock;
  EXPECT_DOUBLE_EQ(clock.Now(), 0.0);
  clock.Advance(1.5);
  EXPECT_DOUBLE_EQ(clock.Now(), 1.5);
  clock.WaitUntil(4.0);
  EXPECT_DOUBLE_EQ(clock.Now(), 4.0);
  clock.WaitUntil(2.0);  // a moment already past returns at once
  EXPECT_DOUBLE_EQ(clock.Now(), 4.0);
}

}  // namespace
