// Network time against a UDP server the test starts on 127.0.0.1: accepted and refused answers, time-outs
// and retries counted in scaled game time, the clock advancing by real time, and the offline profile.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "game/core/time/timestamp.h"
#include "game/services/ntp/ntp_date_time_service.h"
#include "game/services/ntp/ntp_packet.h"
#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/async/runtime.h"
#include "platform/async/worker.h"
#include "tests/game/services/fake_ntp_server.h"

namespace game::testing {
namespace {

using Mode = FakeNtpServer::Mode;

// 3913056000 s and half a second after 1900: 2024-01-01 00:00:00.500 UTC.
const std::vector<uint8_t> kNewYear2024 = {0xE9, 0x3C, 0x7F, 0x00, 0x80, 0x00, 0x00, 0x00};
constexpr double kNewYear2024Unix = 1704067200.5;

// Names the test knows; anything else does not resolve. Called on a worker.
class TableResolver final : public platform::net::IHostResolver {
 public:
  platform::net::HostLookup Resolve(const std::string& host) const override {
    std::lock_guard lock(_mutex);
    ++_lookups;
    if (host == "time.test") return {platform::net::Ipv4Address::Loopback(), ""};
    return {std::nullopt, "Name or service not known"};
  }
  int Lookups() const {
    std::lock_guard lock(_mutex);
    return _lookups;
  }

 private:
  mutable std::mutex _mutex;
  mutable int _lookups = 0;
};

platform::app::EngineConfig FramesOf(double seconds) {
  platform::app::EngineConfig config;
  config.fixedFrameSeconds = seconds;
  return config;
}

class NtpFixture : public ::testing::Test {
 protected:
  explicit NtpFixture(double frameSeconds = 1.0 / 60.0)
      : frameSeconds(frameSeconds),
        clock(std::make_shared<platform::app::ManualClock>()),
        engine(clock, FramesOf(frameSeconds)),
        runtime(engine),
        settings(std::make_shared<NetworkSettings>()),
        profile(std::make_shared<NetworkProfile>(NetworkProfile::Online())),
        resolver(std::make_shared<TableResolver>()) {
    settings->ntp.port = server.Port();
    settings->ntp.hosts = {"127.0.0.1"};
  }
  ~NtpFixture() override {
    if (ntp) ntp->Dispose();
    platform::app::Time::SetTimeScale(1.0f);
    platform::async::JoinWorkers(2.0);
  }

  NTPDateTimeService& Start() {
    ntp = std::make_shared<NTPDateTimeService>(settings, profile, resolver);
    ntp->SetDeviceClock([this] { return DateTime::FromSeconds(deviceSeconds, DateTimeKind::Utc); });
    ntp->Request([this] { ++callbacks; });
    ntp->Initialize();
    return *ntp;
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame(frameSeconds);
  }
  // Frames with a short real pause each, so the server's thread and the workers can answer.
  bool FrameUntil(const std::function<bool()>& done, int maxFrames = 400) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      engine.RunFrame(frameSeconds);
    }
    return done();
  }
  bool Synchronised() { return FrameUntil([this] { return ntp->IsDateSynchronized(); }); }

  // Forced on every frame: longer frames than the engine's clamp (1/3 s) are what the cases need.
  double frameSeconds;
  FakeNtpServer server;
  std::shared_ptr<platform::app::ManualClock> clock;
  platform::app::Engine engine;
  platform::async::Runtime runtime;
  std::shared_ptr<NetworkSettings> settings;
  std::shared_ptr<NetworkProfile> profile;
  std::shared_ptr<TableResolver> resolver;
  std::shared_ptr<NTPDateTimeService> ntp;
  platform::LogCapture logs;
  double deviceSeconds = 1.0e9;  // 2001: far from every server time here
  int callbacks = 0;
};

TEST_F(NtpFixture, AnAcceptedAnswerSetsTheClockAndRunsTheWaitingCallbacksOnce) {
  server.Set(Mode::Answer, NtpAnswer(kNewYear2024));
  Start();
  ASSERT_TRUE(Synchronised());

  EXPECT_NEAR(ntp->UtcNow().SecondsSinceEpoch(), kNewYear2024Unix, 0.05);
  EXPECT_EQ(ntp->UtcNowSeconds(), 1704067200.0);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(server.LastRequest(), NtpPacket::Request());
  EXPECT_EQ(server.LastRequest()[0], 0x1B);

  int late = 0;
  ntp->Request([&] { ++late; });
  EXPECT_EQ(late, 1) << "a request after synchronisation runs at once";
  Frame(60 * 61);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(server.Requests(), 1) << "no further pass once synchronised";
}

TEST_F(NtpFixture, TheClockAdvancesByRealTimeWhateverTheDeviceClockSays) {
  server.Set(Mode::Answer, NtpAnswer(kNewYear2024));
  Start();
  ASSERT_TRUE(Synchronised());
  const double synced = ntp->UtcNow().SecondsSinceEpoch();
  deviceSeconds = 2.0e9;
  clock->Advance(30.0);
  EXPECT_NEAR(ntp->UtcNow().SecondsSinceEpoch() - synced, 30.0, 0.01);
}

struct RejectedCase {
  const char* name;
  std::vector<uint8_t> answer;
  const char* reason;
};

TEST_F(NtpFixture, AnAnswerThatIsNotAServerTimeFailsThatHostAndTheNextIsTried) {
  std::vector<uint8_t> shortAnswer = NtpAnswer(kNewYear2024);
  shortAnswer.resize(47);
  std::vector<uint8_t> longAnswer = NtpAnswer(kNewYear2024);
  longAnswer.push_back(0);
  const std::vector<RejectedCase> cases = {
      {"short", shortAnswer, "47 bytes"},
      {"long", longAnswer, "49 bytes"},
      {"zeroed", std::vector<uint8_t>(48, 0), "mode 0"},
      {"client mode", NtpAnswer(kNewYear2024, 0x23), "mode 3"},
      {"leap indicator 3", NtpAnswer(kNewYear2024, 0xE4), "leap indicator 3"},
      {"kiss-o'-death", NtpAnswer(kNewYear2024, 0x24, 0), "stratum 0"},
      {"stratum 16", NtpAnswer(kNewYear2024, 0x24, 16), "stratum 16"},
      {"zero transmit", NtpAnswer({0, 0, 0, 0, 0, 0, 0, 0}), "zero transmit time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeNtpServer local;
    settings->ntp.port = local.Port();
    settings->ntp.hosts = {"127.0.0.1", "time.test"};
    local.SetSequence(Mode::Answer, {c.answer, NtpAnswer(kNewYear2024)});
    logs.Clear();
    callbacks = 0;
    Start();
    ASSERT_TRUE(Synchronised());
    EXPECT_TRUE(logs.Contains(std::string("Exception : invalid NTP answer (") + c.reason + ")"));
    EXPECT_EQ(local.Requests(), 2) << "the second host answered";
    EXPECT_NEAR(ntp->UtcNow().SecondsSinceEpoch(), kNewYear2024Unix, 0.05);
    EXPECT_EQ(callbacks, 1);
    ntp->Dispose();
  }
}

TEST_F(NtpFixture, ARejectedAnswerAloneLeavesTheDeviceClock) {
  server.Set(Mode::Answer, NtpAnswer(kNewYear2024, 0x24, 0));
  Start();
  ASSERT_TRUE(FrameUntil([this] { return logs.Contains("invalid NTP answer"); }));
  Frame(10);
  EXPECT_FALSE(ntp->IsDateSynchronized());
  EXPECT_DOUBLE_EQ(ntp->UtcNow().SecondsSinceEpoch(), deviceSeconds);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(NtpFixture, ARefusedPortIsLoggedAndTheNextHostAnswers) {
  // The whole of 127/8 is the loopback; nothing listens on 127.0.0.2 at the server's port.
  settings->ntp.hosts = {"127.0.0.2", "127.0.0.1"};
  server.Set(Mode::Answer, NtpAnswer(kNewYear2024));
  Start();
  ASSERT_TRUE(Synchronised());
  EXPECT_TRUE(logs.Contains("Exception : Connection refused"));
  EXPECT_NEAR(ntp->UtcNow().SecondsSinceEpoch(), kNewYear2024Unix, 0.05);
}

TEST_F(NtpFixture, NamesAreLookedUpOnAWorkerAndAnUnknownNameFailsItsHost) {
  settings->ntp.hosts = {"nowhere.test", "time.test"};
  server.Set(Mode::Answer, NtpAnswer(kNewYear2024));
  Start();
  ASSERT_TRUE(Synchronised());
  EXPECT_TRUE(logs.Contains("Exception : Name or service not known"));
  EXPECT_EQ(resolver->Lookups(), 2);
}

TEST_F(NtpFixture, SecondsWithTheTopBitClearArePlacedAfter2036) {
  // 0x00000010 s: 16 s into the era that starts on 2036-02-07 06:28:16 UTC.
  server.Set(Mode::Answer, NtpAnswer({0x00, 0x00, 0x00, 0x10, 0, 0, 0, 0}));
  Start();
  ASSERT_TRUE(Synchronised());
  EXPECT_NEAR(ntp->UtcNow().SecondsSinceEpoch(), 2085978496.0 + 16.0, 0.05);
  EXPECT_GE(ntp->UtcNow().Year(), 2036);
  // A stamp stored as int32 holds at its limit after January 2038 instead of wrapping.
  EXPECT_EQ(Timestamp::GetTimestamp(DateTime::FromSeconds(2.2e9, DateTimeKind::Utc)), INT32_MAX);
}

TEST_F(NtpFixture, OfflineNoSocketIsOpenedAndTheDeviceClockStays) {
  profile->offline = true;
  server.Set(Mode::Answer, NtpAnswer(kNewYear2024));
  Start();
  Frame(20);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  Frame(5);
  EXPECT_EQ(server.Requests(), 0);
  EXPECT_FALSE(ntp->IsDateSynchronized());
  EXPECT_DOUBLE_EQ(ntp->UtcNow().SecondsSinceEpoch(), deviceSeconds);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(NtpFixture, TheOfflineSwitchOfTheSettingsFileIsTheSameProfile) {
  settings->offline = true;
  Start();
  Frame(20);
  EXPECT_EQ(server.Requests(), 0);
}

TEST_F(NtpFixture, AnAnswerFromAnotherSenderNeverReachesTheConnectedSocket) {
  server.Set(Mode::OtherSender, NtpAnswer(kNewYear2024));
  Start();
  ASSERT_TRUE(FrameUntil([this] { return server.Requests() == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  Frame(60 * 6);
  EXPECT_TRUE(logs.Contains("<b>Time out 127.0.0.1</b>"));
  EXPECT_FALSE(ntp->IsDateSynchronized());
}

class NtpSecondFramesTest : public NtpFixture {
 protected:
  NtpSecondFramesTest() : NtpFixture(1.0) {}
  // Real time only, no frame: the request went out inside Start.
  void WaitForRequests(int count) {
    for (int i = 0; i < 500 && server.Requests() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(server.Requests(), count);
  }
};

TEST_F(NtpSecondFramesTest, ASilentServerTimesOutAfterFiveSecondsAndTheNextPassWaitsSixty) {
  server.Set(Mode::Silent);
  Start();
  WaitForRequests(1);
  Frame(4);
  EXPECT_FALSE(logs.Contains("Time out")) << "four seconds in";
  Frame(1);
  EXPECT_TRUE(logs.Contains("<b>Time out 127.0.0.1</b>"));

  Frame(58);
  EXPECT_EQ(server.Requests(), 1) << "no new pass before 60 s of scaled time";
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(FrameUntil([this] { return server.Requests() == 2; }, 4));
}

TEST_F(NtpSecondFramesTest, WithGameTimeStoppedNoTimeOutAndNoRetryElapse) {
  server.Set(Mode::Silent);
  Start();
  WaitForRequests(1);
  platform::app::Time::SetTimeScale(0.0f);
  Frame(500);
  EXPECT_FALSE(logs.Contains("Time out"));
  EXPECT_EQ(server.Requests(), 1);
  platform::app::Time::SetTimeScale(1.0f);
  Frame(7);
  EXPECT_TRUE(logs.Contains("<b>Time out 127.0.0.1</b>"));
}

TEST(NtpPacketTest, TheTransmitTimeIsReadBigEndianWithItsFraction) {
  const auto answer = NtpAnswer(kNewYear2024);
  EXPECT_EQ(NtpPacket::TransmitMilliseconds(answer), 3913056000ull * 1000 + 500);
  EXPECT_FALSE(NtpPacket::Reject(answer).has_value());
}

}  // namespace
}  // namespace game::testing
