#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "platform/app/time.h"

namespace game::testing {
namespace {

class LoadRetryTest : public AdsFixture {
 protected:
  void SetUp() override {
    MakeAdSystem();
    sdk->CompleteInit();
    sdk->Pump();
  }
  void FailRewardedLoad() {
    sdk->CompleteLoad(kRewarded, platform::sdk::AdError{204, "No Fill"});
    sdk->Pump();
  }
  // Seconds of game time until the next retry asks the SDK again (at most `limit`).
  double SecondsUntilRetry(double limit = 100.0) {
    const size_t before = Calls("LoadRewardedAd");
    const double start = platform::app::Time::TimeSinceStart();
    while (Calls("LoadRewardedAd") == before && platform::app::Time::TimeSinceStart() - start < limit) Frame();
    return platform::app::Time::TimeSinceStart() - start;
  }
};

TEST_F(LoadRetryTest, FailedLoadsWaitTwoFourEightSixteenThirtyTwoThenSixtyFourSecondsAndASuccessStartsOver) {
  const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < expected.size(); ++i) {
    FailRewardedLoad();
    EXPECT_NEAR(SecondsUntilRetry(), expected[i], 0.05) << "failure " << (i + 1);
  }
  sdk->CompleteLoad(kRewarded);
  sdk->Pump();
  EXPECT_EQ(rewarded->Retry().RetryAttempt(), 0);
  rewarded->Show("add_time", nullptr);
  sdk->FireDisplayFailed(kRewarded);
  sdk->Pump();  // asks for the next ad at once
  FailRewardedLoad();
  EXPECT_NEAR(SecondsUntilRetry(), 2.0, 0.05);
}

// Shows with no ad ready each ask for a load; their failures must not start one more retry chain each.
TEST_F(LoadRetryTest, AtMostOneRetryWaitsPerPlacementHoweverManyShowsAskedForLoads) {
  FailRewardedLoad();  // the ready step's load: a retry now waits 2 s
  for (int i = 0; i < 3; ++i) {
    rewarded->Show("add_time", [](bool) {});  // not ready: asks for a load, which fails too
    FailRewardedLoad();
  }
  EXPECT_TRUE(rewarded->Retry().IsPending());
  sdk->CallLog().Clear();
  Wait(70.0);
  EXPECT_EQ(Calls("LoadRewardedAd"), 1u) << "one retry, not one per failed show";
  EXPECT_FALSE(rewarded->Retry().IsPending());
}

TEST_F(LoadRetryTest, EachPlacementKeepsItsOwnBackOff) {
  sdk->CompleteLoad(kInterstitial, platform::sdk::AdError{-1, "Internal error"});
  sdk->Pump();
  FailRewardedLoad();
  sdk->CallLog().Clear();
  Wait(2.05);
  EXPECT_EQ(Calls("LoadInterstitial"), 1u);
  EXPECT_EQ(Calls("LoadRewardedAd"), 1u);
  EXPECT_EQ(AdLoadRetry::DelaySeconds(1), 2.0f);
  EXPECT_EQ(AdLoadRetry::DelaySeconds(9), 64.0f);
}

}  // namespace
}  // namespace game::testing
