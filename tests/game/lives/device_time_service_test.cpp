// DeviceTimeService: the stand-in network clock answers the injected (or device) UTC time.
#include <gtest/gtest.h>

#include "game/services/ntp/device_time_service.h"
#include "platform/base/exceptions.h"

namespace game {
namespace {

TEST(DeviceTimeServiceTest, AnswersTheInjectedUtcTimeInWholeSeconds) {
  // The fraction tells the two answers apart: UtcNowSeconds drops it, UtcNow keeps the .75. The
  // source's Local kind must come out as Utc, and the lambda reads this variable by reference, so
  // the ten seconds added later are seen.
  double now = 1'800'000'000.75;
  DeviceTimeService ntp([&] { return DateTime::FromSeconds(now, DateTimeKind::Local); });
  EXPECT_FALSE(ntp.IsDateSynchronized());
  EXPECT_DOUBLE_EQ(ntp.UtcNowSeconds(), 1'800'000'000.0);
  EXPECT_EQ(ntp.UtcNow().kind, DateTimeKind::Utc);
  now += 10.0;
  EXPECT_NEAR(ntp.UtcNow().SecondsSinceEpoch(), 1'800'000'010.75, 1e-6);
}

TEST(DeviceTimeServiceTest, TheDeviceClockIsTheDefault) {
  DeviceTimeService ntp;
  const double device = DateTime::NowUtc().SecondsSinceEpoch();
  // Two separate clock reads cannot match exactly, hence the five seconds of tolerance.
  EXPECT_NEAR(ntp.UtcNow().SecondsSinceEpoch(), device, 5.0);
}

TEST(DeviceTimeServiceTest, RequestsWaitForASynchronisationThatNeverComes) {
  DeviceTimeService ntp;
  bool ran = false;
  ntp.Request([&] { ran = true; });
  // A null callback has to be accepted without a throw.
  ntp.Request(nullptr);
  EXPECT_FALSE(ran);
}

TEST(DeviceTimeServiceTest, AnEmptySourceIsAMistake) {
  EXPECT_THROW(DeviceTimeService(DeviceTimeService::UtcSource{}), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game
