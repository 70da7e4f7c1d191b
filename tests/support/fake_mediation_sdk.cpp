/*
 * Splits the two directions of ad traffic: what the game calls is logged at once, while what the
 * test fires becomes a closure in a queue that Pump runs later. The format stored when a unit is
 * first loaded or created as a banner decides which event set its later notifications go to.
 * Readiness begins when a successful full-screen load is delivered and ends at the show call.
 */
#include "tests/support/fake_mediation_sdk.h"

#include "platform/base/exceptions.h"

namespace testing_support {

using platform::sdk::AdInfo;

void FakeMediationSdk::CreateBanner(const std::string& unit, platform::sdk::BannerPosition) {
  _calls.Record("CreateBanner", unit);
  // emplace leaves an existing entry alone, so the first format recorded for a unit stays: one
  // loaded as an interstitial and later passed here is still an interstitial.
  _formats.emplace(unit, AdFormat::Banner);
}

void FakeMediationSdk::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                               const std::string& value) {
  _calls.Record("SetBannerExtraParameter", unit + " " + key + "=" + value);
}

void FakeMediationSdk::Load(AdFormat format, const char* name, const std::string& unit) {
  _calls.Record(name, unit);
  _formats.emplace(unit, format);
}

void FakeMediationSdk::Show(const char* name, const std::string& unit) {
  _calls.Record(name, unit);
  // Showing neither checks readiness nor queues an event; the test has to fire displayed, hidden
  // and the rest itself.
  _ready.erase(unit);  // consumed by the call
}

FakeMediationSdk::AdFormat FakeMediationSdk::FormatOf(const std::string& unit) const {
  const auto found = _formats.find(unit);
  if (found == _formats.end()) {
    throw platform::InvalidOperationException("FakeMediationSdk: no call named the unit \"" + unit + "\" yet");
  }
  return found->second;
}

platform::sdk::FullScreenAdEvents& FakeMediationSdk::FullScreen(const std::string& unit) {
  switch (FormatOf(unit)) {
    case AdFormat::Interstitial: return Interstitial();
    case AdFormat::Rewarded: return Rewarded();
    case AdFormat::Banner: break;
  }
  throw platform::InvalidOperationException("FakeMediationSdk: \"" + unit + "\" is a banner");
}

// A revenue of -1.0, the declared default, goes out with every event except the one FireRevenue
// queues.
AdInfo FakeMediationSdk::InfoFor(const std::string& unit, double revenue) const {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.networkName = "FakeNetwork";
  info.revenue = revenue;
  return info;
}

void FakeMediationSdk::CompleteInit() {
  _queue.push_back([this] {
    // Set inside the queued step and before the raise, so IsInitialized stays false until Pump and
    // is already true for the handlers.
    _initialized = true;
    OnSdkInitialized.Raise();
  });
}

void FakeMediationSdk::CompleteLoad(const std::string& unit, std::optional<AdError> error) {
  // Looked up while the test is calling, not during delivery, so an unknown unit throws at the
  // line that named it and queues nothing.
  const AdFormat format = FormatOf(unit);
  _queue.push_back([this, unit, error, format] {
    if (format == AdFormat::Banner) {
      if (error) Banner().OnAdLoadFailed.Raise(unit, *error);
      else Banner().OnAdLoaded.Raise(unit, InfoFor(unit));
      return;
    }
    if (error) {
      FullScreen(unit).OnAdLoadFailed.Raise(unit, *error);
      return;
    }
    // Marked ready before the raise, so a handler may show the ad straight away. A failed load
    // returns earlier and leaves any readiness from a previous load as it was.
    _ready.insert(unit);
    FullScreen(unit).OnAdLoaded.Raise(unit, InfoFor(unit));
  });
}

void FakeMediationSdk::FireDisplayed(const std::string& unit) {
  auto& events = FullScreen(unit);
  _queue.push_back([this, &events, unit] { events.OnAdDisplayed.Raise(unit, InfoFor(unit)); });
}

void FakeMediationSdk::FireDisplayFailed(const std::string& unit, AdError error) {
  auto& events = FullScreen(unit);
  _queue.push_back([&events, unit, error] { events.OnAdDisplayFailed.Raise(unit, error); });
}

void FakeMediationSdk::FireClicked(const std::string& unit) {
  if (FormatOf(unit) == AdFormat::Banner) {
    _queue.push_back([this, unit] { Banner().OnAdClicked.Raise(unit, InfoFor(unit)); });
    return;
  }
  auto& events = FullScreen(unit);
  _queue.push_back([this, &events, unit] { events.OnAdClicked.Raise(unit, InfoFor(unit)); });
}

void FakeMediationSdk::FireReward(const std::string& unit) {
  if (FormatOf(unit) != AdFormat::Rewarded) {
    throw platform::InvalidOperationException("FakeMediationSdk: \"" + unit + "\" is not rewarded");
  }
  _queue.push_back([this, unit] { Rewarded().OnAdReceivedReward.Raise(unit, {"coins", 1}, InfoFor(unit)); });
}

void FakeMediationSdk::FireHidden(const std::string& unit) {
  auto& events = FullScreen(unit);
  _queue.push_back([this, &events, unit] { events.OnAdHidden.Raise(unit, InfoFor(unit)); });
}

void FakeMediationSdk::FireRevenue(const std::string& unit, double revenue) {
  if (FormatOf(unit) == AdFormat::Banner) {
    _queue.push_back([this, unit, revenue] { Banner().OnAdRevenuePaid.Raise(unit, InfoFor(unit, revenue)); });
    return;
  }
  auto& events = FullScreen(unit);
  _queue.push_back([this, &events, unit, revenue] { events.OnAdRevenuePaid.Raise(unit, InfoFor(unit, revenue)); });
}

void FakeMediationSdk::FireBannerExpanded(const std::string& unit) {
  _queue.push_back([this, unit] { Banner().OnAdExpanded.Raise(unit, InfoFor(unit)); });
}

void FakeMediationSdk::FireBannerCollapsed(const std::string& unit) {
  _queue.push_back([this, unit] { Banner().OnAdCollapsed.Raise(unit, InfoFor(unit)); });
}

void FakeMediationSdk::Pump() {
  while (!_queue.empty()) {
    // Taken off the queue before it runs, so a handler that calls Pump again continues with the
    // next entry instead of repeating this one, and an entry that throws is not delivered twice.
    auto next = std::move(_queue.front());
    _queue.pop_front();
    next();
  }
}

}  // namespace testing_support
