/*
 * Builds the ad system over a fake SDK and drives it for the tests. MakeAdSystem joins the
 * placements and the ad system to one settings object and one SDK, and StartAndLoadRewarded then
 * takes the fake through init and a rewarded load, pumping after each step. Frame and Wait run the
 * engine, and VideoAds reads back what the shared analytics recorded.
 */
#include "ads_fixture.h"

#include <ostream>

#include "platform/app/time.h"
#include "platform/base/tracked.h"

namespace game::testing {

std::ostream& operator<<(std::ostream& out, const VideoAdsLine& line) {
  return out << line.name << "{" << line.adType << ", " << line.placement << ", " << line.result << ", "
             << (line.connection ? "connected" : "offline") << "}";
}

AdsFixture::AdsFixture()
    : clock(std::make_shared<platform::app::ManualClock>()), engine(clock, platform::app::EngineConfig{}), runtime(engine) {}

AdsFixture::~AdsFixture() {
  // The ad system was built over the placements, so it is disposed before them. The null checks
  // cover a test that never called MakeAdSystem.
  if (adSystem) adSystem->Dispose();
  for (platform::di::IDisposable* d : std::initializer_list<platform::di::IDisposable*>{rewarded.get(), interstitial.get(), banner.get()}) {
    if (d) d->Dispose();
  }
}

std::shared_ptr<AdSettings> AdsFixture::Settings() {
  auto settings = std::make_shared<AdSettings>();
  settings->MediationSettings.SDKKey = "fixture-secret-key";
  settings->MediationSettings.Banner.Identifier = kBanner;
  settings->MediationSettings.Interstitial.Identifier = kInterstitial;
  settings->MediationSettings.Rewarded.Identifier = kRewarded;
  return settings;
}

void AdsFixture::MakeAdSystem(std::shared_ptr<platform::sdk::IMediationSdk> over) {
  // `over` changes just the target of the new objects. The member `sdk` stays the fake, so
  // StartAndLoadRewarded and Calls still work on the fake.
  std::shared_ptr<platform::sdk::IMediationSdk> target = over ? over : sdk;
  auto settings = Settings();
  banner = platform::MakeSharedTracked<MediationBanner>(settings, target);
  interstitial = platform::MakeSharedTracked<MediationInterstitial>(settings, target, analytics, delayedCalls, ethernet);
  rewarded = platform::MakeSharedTracked<MediationRewarded>(settings, target, analytics, delayedCalls, ethernet);
  adSystem = platform::MakeSharedTracked<AdSystem>(settings, banner, interstitial, rewarded, target);
}

void AdsFixture::StartAndLoadRewarded() {
  if (!adSystem) MakeAdSystem();
  sdk->CompleteInit();
  sdk->Pump();
  sdk->CompleteLoad(kRewarded);
  sdk->Pump();
}

void AdsFixture::Frame(int count) {
  for (int i = 0; i < count; ++i) engine.RunFrame();
}

void AdsFixture::Wait(double seconds) {
  // The loop's 1e-9 margin absorbs rounding in the summed frame times, which could otherwise cost
  // an extra frame.
  const double until = platform::app::Time::TimeSinceStart() + seconds;
  while (platform::app::Time::TimeSinceStart() < until - 1e-9) engine.RunFrame();
}

std::vector<VideoAdsLine> AdsFixture::VideoAds() const {
  std::vector<VideoAdsLine> lines;
  for (const auto& event : analytics->events) {
    // A prefix test: "video_ads_available" passes, "pop_up" is skipped.
    if (event->Name().rfind("video_ads_", 0) != 0) continue;
    const AnalyticParameters p = event->Parameters();
    lines.push_back({event->Name(), testing_support::Param<std::string>(p, "ad_type"),
                     testing_support::Param<std::string>(p, "placement"),
                     testing_support::Param<std::string>(p, "result"), testing_support::Param<bool>(p, "connection")});
  }
  return lines;
}

}  // namespace game::testing
