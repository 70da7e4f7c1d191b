// The TCP probe against listeners on 127.0.0.1 only. Waits for the kernel are bounded polls.
#include "platform/net/tcp_ping.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "loopback.h"

namespace platform::net {
namespace {

using net_test::LoopbackPort;

// Polls until the probe leaves Running, for at most about two seconds of wall time.
PingStatus PollUntilSettled(IPing& ping) {
  for (int i = 0; i < 2000; ++i) {
    const PingStatus status = ping.Poll();
    if (status != PingStatus::Running) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return ping.Poll();
}

class TcpPingTest : public ::testing::Test {
 protected:
  double now = 0.0;
  TcpPingFactory factory{[this] { return now; }};
};

TEST_F(TcpPingTest, AHandshakeWithAListenerCompletesAndReleasesTheSocket) {
  LoopbackPort listener;
  listener.Listen();
  auto ping = factory.StartPing({Ipv4Address::Loopback(), listener.Port(), 4.0});
  EXPECT_EQ(PollUntilSettled(*ping), PingStatus::Completed);
  EXPECT_TRUE(ping->FailureReason().empty());
  EXPECT_FALSE(static_cast<TcpPing&>(*ping).HoldsSocket());
  EXPECT_EQ(ping->Poll(), PingStatus::Completed);  // it stays so
}

TEST_F(TcpPingTest, ARefusedHandshakeFailsWithTheSystemsReason) {
  LoopbackPort closed;  // bound, not listening: the kernel answers with a reset
  auto ping = factory.StartPing({Ipv4Address::Loopback(), closed.Port(), 4.0});
  EXPECT_EQ(PollUntilSettled(*ping), PingStatus::Failed);
  EXPECT_EQ(ping->FailureReason(), "Connection refused");
  EXPECT_FALSE(static_cast<TcpPing&>(*ping).HoldsSocket());

  closed.Listen();  // a later answer does not revive a finished probe
  EXPECT_EQ(ping->Poll(), PingStatus::Failed);
}

TEST_F(TcpPingTest, DestroyEndsARunningProbeAsFailed) {
  LoopbackPort listener;
  listener.Listen();
  auto ping = factory.StartPing({Ipv4Address::Loopback(), listener.Port(), 4.0});
  ping->Destroy();
  EXPECT_EQ(ping->Poll(), PingStatus::Failed);
  EXPECT_FALSE(static_cast<TcpPing&>(*ping).HoldsSocket());
}

TEST_F(TcpPingTest, AProbeNobodyAnswersFailsOnceItsTimeOutOfRealTimeHasPassed) {
  // A listener with a full accept queue drops further handshakes, so those stay unanswered.
  LoopbackPort listener;
  listener.Listen(0);
  std::vector<std::unique_ptr<IPing>> fillers;
  std::unique_ptr<IPing> unanswered;
  for (int i = 0; i < 4 && !unanswered; ++i) {
    auto ping = factory.StartPing({Ipv4Address::Loopback(), listener.Port(), 4.0});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (ping->Poll() == PingStatus::Running) {
      unanswered = std::move(ping);
    } else {
      fillers.push_back(std::move(ping));
    }
  }
  if (!unanswered) GTEST_SKIP() << "this kernel answers every handshake on the loopback";

  now = 3.9;
  EXPECT_EQ(unanswered->Poll(), PingStatus::Running);
  now = 4.0;
  EXPECT_EQ(unanswered->Poll(), PingStatus::Failed);
  EXPECT_EQ(unanswered->FailureReason(), "timed out");
}

}  // namespace
}  // namespace platform::net
