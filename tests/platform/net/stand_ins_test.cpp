/*
 * Checks the scripted pings that other tests can use in place of real ones. The factory gives a
 * ping its answer when it starts, reads the time from a supplied clock and keeps count of the
 * pings started and still alive. Poll moves a ping from running to completed or failed.
 */
#include "platform/net/stand_ins.h"

#include <gtest/gtest.h>

namespace platform::net {
namespace {

TEST(ScriptedPingFactory, EachPingKeepsTheAnswerSetWhenItStarted) {
  double now = 0.0;
  ScriptedPingFactory pings(PingAnswer::Fail, [&] { return now; });
  auto refused = pings.StartPing({Ipv4Address::Loopback(), 53, 4.0});
  pings.SetAnswer(PingAnswer::Complete);
  auto answered = pings.StartPing({Ipv4Address::Loopback(), 54, 4.0});

  EXPECT_EQ(refused->Poll(), PingStatus::Failed);
  EXPECT_EQ(refused->FailureReason(), "Connection refused");
  EXPECT_EQ(answered->Poll(), PingStatus::Completed);
  ASSERT_EQ(pings.StartCount(), 2);
  EXPECT_EQ(pings.Started()[1].port, 54);
}

TEST(ScriptedPingFactory, ASilentPingTimesOutUnlessALateAnswerComesFirst) {
  double now = 0.0;
  ScriptedPingFactory pings(PingAnswer::Silent, [&] { return now; });
  auto late = pings.StartPing({Ipv4Address::Loopback(), 53, 4.0});
  auto unanswered = pings.StartPing({Ipv4Address::Loopback(), 53, 4.0});
  now = 3.0;
  EXPECT_EQ(late->Poll(), PingStatus::Running);
  EXPECT_EQ(unanswered->Poll(), PingStatus::Running);
  EXPECT_EQ(unanswered->Poll(), PingStatus::Running);

  // The timeout of 4.0 is reached exactly, which is enough to fail. Only the unanswered ping is
  // polled at this moment; the late one is still running when CompleteRunning answers it, because
  // a timeout takes effect in Poll.
  now = 4.0;
  EXPECT_EQ(unanswered->Poll(), PingStatus::Failed);
  EXPECT_EQ(unanswered->FailureReason(), "timed out");
  pings.CompleteRunning();
  EXPECT_EQ(late->Poll(), PingStatus::Completed);
  EXPECT_EQ(unanswered->Poll(), PingStatus::Failed);  // too late for this one
}

TEST(ScriptedPingFactory, LiveCountFollowsDestroyAndDeletion) {
  ScriptedPingFactory pings;
  auto a = pings.StartPing({});
  auto b = pings.StartPing({});
  EXPECT_EQ(pings.LiveCount(), 2);
  a->Destroy();
  // A second Destroy must not lower the count again, nor must deleting a ping that was already
  // destroyed. StartCount stays at 2 throughout, as it counts starts and not living pings.
  a->Destroy();
  EXPECT_EQ(pings.LiveCount(), 1);
  b.reset();
  a.reset();
  EXPECT_EQ(pings.LiveCount(), 0);
  EXPECT_EQ(pings.StartCount(), 2);
}

}  // namespace
}  // namespace platform::net
