/*
 * Checks the banner placement by comparing the fake SDK's call log and the captured log lines with
 * what a show, a hide and the SDK's events should leave behind. One test starts with a ready SDK;
 * the other shows first and makes the SDK ready afterwards, with and without a hide in between.
 */
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "platform/app/log.h"
#include "platform/base/tracked.h"

namespace game::testing {
namespace {

using BannerTest = AdsFixture;

// The order matters, because the whole list is compared: the refresh parameter is set after the
// banner exists and before it is shown.
const std::vector<std::string> kBannerShowCalls{"CreateBanner", "SetBannerExtraParameter", "ShowBanner"};

// Keeps the banner calls in log order, so loads of the full-screen ads do not disturb the
// comparison.
std::vector<std::string> BannerCalls(const platform::sdk::SdkCallLog& log) {
  std::vector<std::string> names;
  for (const auto& call : log.Calls()) {
    if (call.name.find("Banner") != std::string::npos) names.push_back(call.name);
  }
  return names;
}

TEST_F(BannerTest, AReadySdkCreatesShowsAndRefreshesTheBannerAndHideDestroysIt) {
  MakeAdSystem();
  sdk->CompleteInit();
  sdk->Pump();
  platform::LogCapture logs;
  banner->Show("bootstrap");
  EXPECT_EQ(BannerCalls(sdk->CallLog()), kBannerShowCalls);
  EXPECT_TRUE(sdk->CallLog().Contains("SetBannerExtraParameter", "banner-unit ad_refresh_seconds=10"));
  EXPECT_TRUE(logs.Contains("[AdSystem] Banner try show ad: bootstrap"));
  EXPECT_TRUE(banner->IsShowing());

  sdk->CompleteLoad(kBanner);
  sdk->FireClicked(kBanner);
  sdk->FireBannerExpanded(kBanner);
  sdk->FireBannerCollapsed(kBanner);
  // A failed load after a good one stands for a refresh that found no ad. The single Pump below
  // delivers this whole run of events.
  sdk->CompleteLoad(kBanner, platform::sdk::AdError{204, "No Fill"});
  sdk->Pump();
  for (const char* line : {"[AdSystem] Banner ad loaded and ready to show.", "[AdSystem] Banner ad was clicked.",
                           "[AdSystem] Banner ad expanded.", "[AdSystem] Banner ad collapsed.",
                           "[AdSystem] Banner ad failed to load."}) {
    EXPECT_TRUE(logs.Contains(line)) << line;
  }

  banner->Hide();
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_EQ(BannerCalls(sdk->CallLog()),
            (std::vector<std::string>{"CreateBanner", "SetBannerExtraParameter", "ShowBanner", "HideBanner",
                                      "DestroyBanner"}));
}

// The first menu load can come before the SDK is ready; the banner then shows when it is, instead of
// never for the whole run.
TEST_F(BannerTest, AShowBeforeTheSdkIsReadyWaitsForItAndAHideMeanwhileCancelsIt) {
  MakeAdSystem();
  platform::LogCapture logs;
  int changes = 0;
  platform::ScopedConnection c = banner->OnShowingChanged.Subscribe([&] { ++changes; });
  banner->Show("bootstrap");
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_TRUE(BannerCalls(sdk->CallLog()).empty());
  EXPECT_FALSE(logs.Contains("Banner try show ad")) << "nothing happens before the SDK is ready";
  EXPECT_EQ(changes, 0);

  sdk->CompleteInit();
  sdk->Pump();
  EXPECT_TRUE(banner->IsShowing());
  EXPECT_EQ(BannerCalls(sdk->CallLog()), kBannerShowCalls);
  EXPECT_TRUE(logs.Contains("[AdSystem] Banner try show ad: bootstrap"));

  // Again, with a hide before the SDK is ready: nothing shows then.
  auto sdk2 = std::make_shared<testing_support::FakeMediationSdk>();
  // This banner is not one of the fixture's members, so the fixture's destructor does not reach it
  // and the test disposes it itself.
  auto late = platform::MakeSharedTracked<MediationBanner>(Settings(), sdk2);
  late->Show("bootstrap");
  // The hide must drop the remembered show, or the init below would create the banner.
  late->Hide();
  sdk2->CompleteInit();
  sdk2->Pump();
  EXPECT_FALSE(late->IsShowing());
  EXPECT_FALSE(sdk2->CallLog().Contains("CreateBanner"));
  late->Dispose();
}

}  // namespace
}  // namespace game::testing
