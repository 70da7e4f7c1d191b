// The internet monitor over frames of a manual clock, against a ping stand-in and, in the last
// group, real TCP probes to listeners on 127.0.0.1.
#include "game/core/device/ethernet_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/app/log.h"
#include "quiet_log_capture.h"
#include "platform/async/runtime.h"
#include "platform/net/stand_ins.h"
#include "platform/net/tcp_ping.h"
#include "tests/platform/net/loopback.h"
#include "tests/support/engine_layers.h"

namespace game {
namespace {

using platform::net::ManualReachability;
using platform::net::PingAnswer;
using platform::net::ScriptedPingFactory;

// The tests count simulated time in frames of this rate, so 15 s of retry interval is 900 frames
// and no real waiting takes place.
constexpr int kFramesPerSecond = 60;

class EthernetServiceTest : public ::testing::Test {
 protected:
  // Pins the retry interval that the tests below count against: with failing pings, new ones are
  // due 15, 30 and 45 s after the start.
  EthernetServiceTest() { settings->PingRetryMs = 15000; }

  // Builds the service without initialising it, so a test can still add handlers or check the
  // state beforehand. Without an argument it uses the scripted pings; the loopback tests pass a
  // TCP factory.
  std::shared_ptr<EthernetService> Make(std::shared_ptr<platform::net::IPingFactory> factory = nullptr) {
    auto service = std::make_shared<EthernetService>(settings, asyncManager, profile,
                                                     factory ? factory : pings, reachability);
    // The handler captures a raw pointer because a shared one would let the subscription keep the
    // service alive, and the test that destroys a monitoring service needs the last owner to be
    // its local variable.
    changes = service->SubscribeConnectionChanged([this, raw = service.get()] {
      seen.push_back(raw->IsConnected());
    });
    return service;
  }
  // The cast drops a fraction of a frame: 0.2 s gives 12 frames, 14.9 s gives 894, which is 6
  // short of the retry.
  void StepSeconds(double seconds) { layers.Step(static_cast<int>(seconds * kFramesPerSecond)); }

  testing_support::EngineLayers layers;
  std::shared_ptr<EthernetMonitoringSettings> settings = std::make_shared<EthernetMonitoringSettings>();
  std::shared_ptr<AsyncManager> asyncManager = std::make_shared<AsyncManager>();
  std::shared_ptr<NetworkProfile> profile = std::make_shared<NetworkProfile>(NetworkProfile::Online());
  std::shared_ptr<ScriptedPingFactory> pings = std::make_shared<ScriptedPingFactory>(PingAnswer::Complete);
  std::shared_ptr<ManualReachability> reachability = std::make_shared<ManualReachability>(true);
  platform::ScopedConnection changes;
  std::vector<bool> seen;  // IsConnected as each OnConnectionChanged handler saw it
};

TEST_F(EthernetServiceTest, StartsNotConnectedAndTheFirstCompletedPingRaisesTheChangeOnce) {
  device_test::QuietLogCapture logs;
  auto service = Make();
  service->Initialize();
  EXPECT_FALSE(service->IsConnected());
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(service->IsMonitoring());
  // Stops the test on a mismatch, since the next lines index the first started ping.
  ASSERT_EQ(pings->StartCount(), 1);  // started inside the initialise step
  EXPECT_EQ(pings->Started()[0].address.ToString(), "9.9.9.9");
  EXPECT_EQ(pings->Started()[0].port, 53);
  EXPECT_DOUBLE_EQ(pings->Started()[0].timeoutSeconds, 4.0);

  layers.Step();
  EXPECT_TRUE(service->IsConnected());
  EXPECT_EQ(seen, std::vector<bool>{true});  // raised after the value was stored
  EXPECT_EQ(logs.Count("[InternetStatusService] Connection changed: True"), 1u);

  // 60 s spans four retry intervals, so a monitor that went on pinging after success would show up
  // in the start count.
  StepSeconds(60);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(pings->StartCount(), 1);  // a completed ping is never followed by another
}

// The steps stop just short of and just past each due time: 14.9 s gives one start, 15.1 s two and
// 30.1 s three. The answer then changes to success, but the failed ping is not asked again, so at
// 44.9 s the service is still not connected; the fourth ping at 45 s brings the change.
TEST_F(EthernetServiceTest, APingThatFailsIsRetriedEveryRetryIntervalUntilTheNetworkComesBack) {
  pings->SetAnswer(PingAnswer::Fail);
  auto service = Make();
  service->Initialize();
  StepSeconds(14.9);
  EXPECT_EQ(pings->StartCount(), 1);
  EXPECT_FALSE(service->IsConnected());
  StepSeconds(0.2);
  EXPECT_EQ(pings->StartCount(), 2);
  StepSeconds(15);
  EXPECT_EQ(pings->StartCount(), 3);
  EXPECT_FALSE(service->IsConnected());
  // The value was false from the start, so repeated failures are no change and raise no event.
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(pings->LiveCount(), 1);  // each retry destroys the ping it replaces

  pings->SetAnswer(PingAnswer::Complete);  // the network is back
  StepSeconds(14.8);
  EXPECT_FALSE(service->IsConnected());
  StepSeconds(0.3);
  EXPECT_EQ(pings->StartCount(), 4);
  EXPECT_TRUE(service->IsConnected());
  EXPECT_EQ(seen, std::vector<bool>{true});

  StepSeconds(60);
  EXPECT_EQ(pings->StartCount(), 4);
}

TEST_F(EthernetServiceTest, ASilentPingIsReplacedAfterTheRetryIntervalAndALateAnswerStillCounts) {
  pings->SetAnswer(PingAnswer::Silent);
  settings->PingTimeoutMs = 60000;  // longer than the retry: the running ping itself is replaced
  auto service = Make();
  service->Initialize();
  StepSeconds(15.1);
  EXPECT_EQ(pings->StartCount(), 2);
  EXPECT_EQ(pings->LiveCount(), 1);

  // The ping answered here is the replacement started at 15 s, as the first one is already
  // destroyed.
  pings->CompleteRunning();
  layers.Step();
  EXPECT_TRUE(service->IsConnected());
}

// Two conditions make up the connected state: a ping that has completed once, and the device's
// current reachability. Losing and regaining reachability therefore flips the value within one
// frame each way and needs no second ping.
TEST_F(EthernetServiceTest, ReachabilityDecidesEveryFrameOnceAPingHasCompleted) {
  auto service = Make();
  service->Initialize();
  layers.Step(2);
  ASSERT_TRUE(service->IsConnected());

  device_test::QuietLogCapture logs;
  reachability->SetReachable(false);
  layers.Step();
  EXPECT_FALSE(service->IsConnected());
  EXPECT_TRUE(logs.Contains("[InternetStatusService] Connection changed: False"));

  reachability->SetReachable(true);
  layers.Step();
  EXPECT_TRUE(service->IsConnected());
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(pings->StartCount(), 1);
}

// Shows the two conditions apart: the completed ping is remembered, yet the value stays false and
// no change is raised.
TEST_F(EthernetServiceTest, AnUnreachableDeviceStaysNotConnectedEvenWhenThePingCompletes) {
  reachability->SetReachable(false);
  auto service = Make();
  service->Initialize();
  StepSeconds(2);
  EXPECT_FALSE(service->IsConnected());
  EXPECT_TRUE(service->HasCompletedPing());
  EXPECT_TRUE(seen.empty());
}

TEST_F(EthernetServiceTest, TheOfflineProfileStartsNoProbeAndStaysNotConnected) {
  *profile = NetworkProfile::Offline();
  device_test::QuietLogCapture logs;
  auto service = Make();
  service->Initialize();
  // Asks a second time after Initialize, so that an explicit start is covered as well; the offline
  // line must still appear once in total.
  service->StartMonitoring();
  StepSeconds(40);
  EXPECT_EQ(pings->StartCount(), 0);
  // The profile is checked ahead of the device state, so not even reachability is read.
  EXPECT_EQ(reachability->Reads(), 0);
  EXPECT_FALSE(service->IsMonitoring());
  EXPECT_FALSE(service->IsConnected());
  EXPECT_EQ(logs.Count("Offline profile"), 1u);
}

TEST_F(EthernetServiceTest, APingAddressThatIsNotAnIpv4LiteralIsLoggedOnceAndNeverProbed) {
  settings->PingAddress = "resolver.example; reboot";
  device_test::QuietLogCapture logs;
  auto service = Make();
  service->Initialize();
  // 40 s passes the retry times at 15 and 30 s, so a monitor that parsed the address again on each
  // retry would log more than once.
  StepSeconds(40);
  EXPECT_EQ(pings->StartCount(), 0);
  EXPECT_FALSE(service->IsConnected());
  EXPECT_EQ(logs.Count("[InternetStatusService] PingAddress 'resolver.example; reboot' is not an IPv4 address"), 1u);
}

TEST_F(EthernetServiceTest, MonitoringOffAtStartWaitsForStartMonitoring) {
  settings->IsMonitoringOnStart = false;
  auto service = Make();
  service->Initialize();
  layers.Step(10);
  EXPECT_FALSE(service->IsMonitoring());
  EXPECT_EQ(pings->StartCount(), 0);

  // One frame after the explicit start is enough, because the ping starts inside the call and its
  // scripted answer is picked up in the next frame.
  service->StartMonitoring();
  layers.Step();
  EXPECT_TRUE(service->IsConnected());
}

TEST_F(EthernetServiceTest, StartMonitoringAgainReplacesTheRoutineAndItsPing) {
  pings->SetAnswer(PingAnswer::Silent);
  settings->PingTimeoutMs = 60000;
  auto service = Make();
  service->Initialize();
  layers.Step(3);
  service->StartMonitoring();
  // Counted before another frame runs: the call itself drops the old ping and starts the new one.
  EXPECT_EQ(pings->StartCount(), 2);
  EXPECT_EQ(pings->LiveCount(), 1);
  EXPECT_TRUE(service->IsMonitoring());
}

// Ending the routine and freeing the ping are two steps. Engine shutdown stops the monitoring,
// while the service still holds its ping until Dispose; after that a new start is refused with an
// exception.
TEST_F(EthernetServiceTest, QuitEndsTheMonitorAndDisposeDestroysThePing) {
  pings->SetAnswer(PingAnswer::Silent);
  auto service = Make();
  service->Initialize();
  layers.Step(2);
  layers.Engine().Shutdown();
  EXPECT_FALSE(service->IsMonitoring());
  EXPECT_EQ(pings->LiveCount(), 1);
  service->Dispose();
  EXPECT_EQ(pings->LiveCount(), 0);
  EXPECT_THROW(service->StartMonitoring(), platform::InvalidOperationException);
}

TEST_F(EthernetServiceTest, DestroyingTheServiceWhileItMonitorsEndsTheRoutine) {
  auto& runtime = *platform::async::Runtime::Current();
  // The baseline is taken before the service exists, so tasks that belong to the fixture do not
  // count against it.
  const size_t idle = runtime.LiveTaskCount();
  {
    auto service = Make();
    service->Initialize();
    layers.Step(2);
    EXPECT_GT(runtime.LiveTaskCount(), idle);
    // The fixture's subscription would outlive the service, so it is dropped while the service
    // still exists.
    changes.Disconnect();
  }
  EXPECT_EQ(runtime.LiveTaskCount(), idle);
  layers.Step(3);  // nothing resumes on a freed service
}

// The first completed ping raises the change, and the handler starts the monitor anew from inside
// that call, which makes the second ping. The connected value survives the restart, so its
// completion is no change and the handler is not entered again.
TEST_F(EthernetServiceTest, AHandlerThatRestartsTheMonitorMidChangeIsSafe) {
  auto service = Make();
  auto restart = service->SubscribeConnectionChanged([&] { service->StartMonitoring(); });
  service->Initialize();
  layers.Step();
  EXPECT_EQ(pings->StartCount(), 2);
  layers.Step(3);
  EXPECT_TRUE(service->IsConnected());
  EXPECT_TRUE(service->IsMonitoring());
  EXPECT_EQ(seen, std::vector<bool>{true});
  // The handler refers to the local service by reference, so it is removed before that variable
  // goes out of scope.
  restart.Disconnect();
}

TEST_F(EthernetServiceTest, EveryMissingCollaboratorIsRefusedByName) {
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  // Each case passes null for one collaborator and valid ones for the rest, so the reported name
  // can come from that argument alone. The lambdas put off the construction until the try block
  // below.
  const Case cases[] = {
      {"EthernetMonitoringSettings", [&] { EthernetService(nullptr, asyncManager, profile, pings, reachability); }},
      {"AsyncManager", [&] { EthernetService(settings, nullptr, profile, pings, reachability); }},
      {"NetworkProfile", [&] { EthernetService(settings, asyncManager, nullptr, pings, reachability); }},
      {"IPingFactory", [&] { EthernetService(settings, asyncManager, profile, nullptr, reachability); }},
      {"IReachability", [&] { EthernetService(settings, asyncManager, profile, pings, nullptr); }},
  };
  for (const auto& c : cases) {
    try {
      c.make();
      ADD_FAILURE() << c.name << " was not refused";
    } catch (const platform::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), c.name);
    }
  }
}

// Real probes: TCP handshakes with sockets on 127.0.0.1, the device reachability still injected.
class EthernetServiceLoopbackTest : public EthernetServiceTest {
 protected:
  EthernetServiceLoopbackTest() {
    // The port number is known before Listen is called, so a test can point the service at a port
    // that still refuses connections.
    settings->PingAddress = "127.0.0.1";
    settings->PingPort = port.Port();
  }
  // Frames until connected, giving the kernel a moment between them; bounded.
  bool StepUntilConnected(EthernetService& service, int maxFrames) {
    return layers.StepUntil(
        [&] {
          // Simulated frames pass in almost no real time, while a handshake needs some; without
          // the sleep the frame limit could run out before the kernel has answered.
          std::this_thread::sleep_for(std::chrono::microseconds(200));
          return service.IsConnected();
        },
        maxFrames);
  }

  net_test::LoopbackPort port;
  std::shared_ptr<platform::net::TcpPingFactory> tcp = std::make_shared<platform::net::TcpPingFactory>();
};

TEST_F(EthernetServiceLoopbackTest, AListeningPortConnectsAfterTheHandshakeFrameWithOneEvent) {
  port.Listen();
  auto service = Make(tcp);
  service->Initialize();
  EXPECT_FALSE(service->IsConnected());
  // 120 frames are 2 s, well before the first retry at 15 s, so the connection has to come from
  // the first probe.
  ASSERT_TRUE(StepUntilConnected(*service, 120));
  layers.Step(30);
  EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(EthernetServiceLoopbackTest, AClosedPortIsRetriedUntilTheListenerStarts) {
  auto service = Make(tcp);
  service->Initialize();
  StepSeconds(20);  // refused at start and again at the first retry
  EXPECT_FALSE(service->IsConnected());
  EXPECT_FALSE(service->HasCompletedPing());

  port.Listen();
  StepSeconds(9.8);  // the second retry is due 30 s after start
  EXPECT_FALSE(service->IsConnected());
  // Simulated time stands at 29.8 s, so these 60 frames take in the retry at 30 s and leave 0.8 s
  // for its handshake.
  ASSERT_TRUE(StepUntilConnected(*service, 60));
  EXPECT_EQ(seen, std::vector<bool>{true});
}

}  // namespace
}  // namespace game
