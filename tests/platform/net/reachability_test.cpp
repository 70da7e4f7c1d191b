/*
 * Checks the rule that decides whether a network interface counts as a connection, and how long
 * one reading of the interfaces is reused. The rule is tested on made-up facts through
 * AnyReachable, and the reuse through a reader and a clock that the test supplies. The last test
 * applies the rule to the interfaces of the machine it runs on.
 */
#include "platform/net/reachability.h"

#include <gtest/gtest.h>

namespace platform::net {
namespace {

TEST(InterfaceReachability, OnlyAnInterfaceThatIsUpRunningNotLoopbackAndAddressedCounts) {
  struct Case {
    InterfaceFacts facts;
    bool reachable;
  };
  // The flags after the name are up, running, loopback and addressed. Each failing row differs
  // from the first in one flag, so no condition can hide behind another.
  const Case cases[] = {
      {{"eth0", true, true, false, true}, true},
      {{"eth0", false, true, false, true}, false},  // down
      {{"eth0", true, false, false, true}, false},  // no carrier
      {{"lo", true, true, true, true}, false},      // loopback
      {{"eth0", true, true, false, false}, false},  // no address
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InterfaceReachability::AnyReachable({c.facts}), c.reachable) << c.facts.name;
  }
  EXPECT_FALSE(InterfaceReachability::AnyReachable({}));
  EXPECT_TRUE(InterfaceReachability::AnyReachable(
      {{"lo", true, true, true, true}, {"wlan0", true, true, false, true}}));
}

TEST(InterfaceReachability, TheInterfacesAreReadAtMostOncePerSecondOfRealTime) {
  double now = 10.0;
  int reads = 0;
  bool up = true;
  InterfaceReachability reachability(
      [&] {
        ++reads;
        return std::vector<InterfaceFacts>{{"eth0", up, true, false, true}};
      },
      [&] { return now; });

  EXPECT_TRUE(reachability.IsReachable());
  up = false;
  // The interface is already down, but 0.9 seconds after the reading the old answer is returned
  // without a new read. At 11.0 a full second has passed, so the limit itself already causes a
  // fresh one.
  now = 10.9;
  EXPECT_TRUE(reachability.IsReachable());  // the reading of 10.0 still holds
  EXPECT_EQ(reads, 1);
  now = 11.0;
  EXPECT_FALSE(reachability.IsReachable());
  EXPECT_EQ(reads, 2);
}

TEST(InterfaceReachability, TheSystemsLoopbackInterfaceIsNeverCounted) {
  for (const auto& facts : InterfaceReachability::ReadSystemInterfaces()) {
    if (facts.loopback) {
      EXPECT_FALSE(InterfaceReachability::AnyReachable({facts})) << facts.name;
    }
  }
}

}  // namespace
}  // namespace platform::net
