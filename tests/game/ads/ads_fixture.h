#pragma once
// The ad system over FakeMediationSdk: a headless engine with a manual clock (the back-off waits in
// scaled game time through the real DelayedCallService), a recording analytics service and an internet
// switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/device/delayed_call_service.h"
#include "game/core/device/i_ethernet_service.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/ads/mediation_banner.h"
#include "game/economy/ads/mediation_interstitial.h"
#include "game/economy/ads/mediation_rewarded.h"
#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/async/runtime.h"
#include "tests/support/fake_mediation_sdk.h"
#include "tests/support/gameplay_fakes.h"
#include "tests/support/switchable_ethernet.h"

namespace game::testing {

using SwitchableEthernet = testing_support::SwitchableEthernet;

// One video-ads event as sent: its name and its four parameters.
struct VideoAdsLine {
  std::string name, adType, placement, result;
  bool connection = false;
  bool operator==(const VideoAdsLine&) const = default;
};
std::ostream& operator<<(std::ostream& out, const VideoAdsLine& line);

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr const char* kBanner = "banner-unit";
  static constexpr const char* kInterstitial = "interstitial-unit";
  static constexpr const char* kRewarded = "rewarded-unit";

  AdsFixture();
  ~AdsFixture() override;

  static std::shared_ptr<AdSettings> Settings();
  // Makes the placements and the ad system over the fake (the SDK starts), in binding order.
  // Over the fake unless another SDK (the simulation) is given.
  void MakeAdSystem(std::shared_ptr<platform::sdk::IMediationSdk> over = nullptr);
  // The SDK reports ready (the ready step loads both full-screen ads); then the rewarded ad loads.
  void StartAndLoadRewarded();
  void Frame(int count = 1);
  // Steps frames of scaled time until `seconds` have passed.
  void Wait(double seconds);
  std::vector<VideoAdsLine> VideoAds() const;
  size_t Calls(const std::string& name) const { return sdk->CallLog().Count(name); }

  std::shared_ptr<platform::app::ManualClock> clock;
  platform::app::Engine engine;
  platform::async::Runtime runtime;
  std::shared_ptr<testing_support::FakeMediationSdk> sdk = std::make_shared<testing_support::FakeMediationSdk>();
  std::shared_ptr<testing_support::FakeAnalytics> analytics = std::make_shared<testing_support::FakeAnalytics>();
  std::shared_ptr<SwitchableEthernet> ethernet = std::make_shared<SwitchableEthernet>();
  std::shared_ptr<DelayedCallService> delayedCalls = std::make_shared<DelayedCallService>();
  std::shared_ptr<MediationBanner> banner;
  std::shared_ptr<MediationInterstitial> interstitial;
  std::shared_ptr<MediationRewarded> rewarded;
  std::shared_ptr<AdSystem> adSystem;
};

}  // namespace game::testing
