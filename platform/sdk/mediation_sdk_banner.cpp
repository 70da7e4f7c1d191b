// The banner format of the simulated mediation SDK (mediation_sdk.h).
#include <cstdlib>

#include "platform/app/log.h"
#include "platform/async/delay.h"
#include "platform/async/runtime.h"
#include "platform/base/format.h"
#include "platform/sdk/main_thread.h"
#include "platform/sdk/mediation_sdk.h"

namespace platform::sdk {

// Creating a unit again reuses its map entry, so extras set earlier carry over while loaded starts
// over. The fresh number goes into both generation and created, so a refresh loop or a load begun
// for an earlier creation finds a mismatch and stops.
void MediationSdk::CreateBanner(const std::string& unit, BannerPosition) {
  Record("CreateBanner", unit);
  BannerUnit& banner = _banners[unit];
  banner.generation = _nextBannerGeneration++;
  banner.created = banner.generation;
  banner.loaded = false;
  if (!_consentGiven) ++_loadsBeforeConsent;
  LoadBanner(unit, banner.generation, false);
}

void MediationSdk::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
  Record("SetBannerExtraParameter", unit + " " + key + "=" + value);
  const auto found = _banners.find(unit);
  // A unit that was not created is only recorded, so the parameter has to follow CreateBanner.
  // Setting it starts no refresh loop; a running loop picks up the new value in its next round.
  if (found != _banners.end()) found->second.extras[key] = value;
}

void MediationSdk::ShowBanner(const std::string& unit) {
  Record("ShowBanner", unit);
  const auto found = _banners.find(unit);
  // A banner already shown returns here, which keeps a repeated call from starting a second
  // refresh loop beside the first.
  if (found == _banners.end() || found->second.shown) return;
  found->second.shown = true;
  RefreshBanner(Ref<MediationSdk>(this), unit, found->second.generation, Lifetime()).Forget();
}

void MediationSdk::HideBanner(const std::string& unit) {
  Record("HideBanner", unit);
  const auto found = _banners.find(unit);
  if (found == _banners.end()) return;
  // loaded and info stay as they are, so a later ShowBanner makes the last ad visible again
  // without waiting for a load.
  found->second.shown = false;
  // A new generation ends the refresh loop; a load on its way still completes for the hidden banner.
  found->second.generation = _nextBannerGeneration++;
}

void MediationSdk::DestroyBanner(const std::string& unit) {
  Record("DestroyBanner", unit);
  // Erasing the entry also ends pending work: the refresh loop and CompleteBannerLoad look the
  // unit up again and return when it is gone.
  _banners.erase(unit);
}

std::vector<std::string> MediationSdk::VisibleBanners() const {
  std::vector<std::string> units;
  for (const auto& [unit, banner] : _banners) {
    if (banner.shown && banner.loaded) units.push_back(unit);
  }
  return units;
}

void MediationSdk::ClickBanner(const std::string& unit) {
  const auto found = _banners.find(unit);
  if (found == _banners.end() || !found->second.shown || !found->second.loaded) return;
  // Copied now because a refresh may replace the banner's info before the posted events run;
  // clicked, expanded and collapsed then all describe the ad that was clicked.
  const AdInfo info = found->second.info;
  PostToMainThread([self = Ref<MediationSdk>(this), unit, info] {
    if (!self) return;
    self->Banner().OnAdClicked.Raise(unit, info);
    self->Banner().OnAdExpanded.Raise(unit, info);
  });
  CollapseBannerAfter(Ref<MediationSdk>(this), unit, info, Lifetime()).Forget();
}

// The unit and info are taken by value because the coroutine can outlive the caller's arguments.
// The banner is not looked up after the wait, so hiding it meanwhile does not hold back the
// collapse notice.
platform::async::Task<void> MediationSdk::CollapseBannerAfter(Ref<MediationSdk> self, std::string unit, AdInfo info,
                                                              platform::async::CancellationToken token) {
  co_await platform::async::Delay(kBannerCollapseSeconds, platform::async::TimeKind::Realtime, token);
  if (!self) co_return;
  PostToMainThread([self, unit, info] {
    if (self) self->Banner().OnAdCollapsed.Raise(unit, info);
  });
}

void MediationSdk::LoadBanner(const std::string& unit, uint64_t generation, bool refresh) {
  // Nothing drawn before initialisation: that load fails as "SDK not initialized".
  const std::optional<LoadOutcome> outcome =
      _initialized ? std::optional<LoadOutcome>(DrawLoadOutcome(AdFormat::Banner)) : std::nullopt;
  // The outcome is settled when the load is requested, not when it completes. An empty optional
  // does not equal Never, so a load before initialisation goes on to report its failure, while a
  // real Never ends here and raises no event.
  if (outcome == LoadOutcome::Never) return;
  const double latency = _initialized ? Draw(_settings.loadLatency) : kNotInitializedDelaySeconds;
  // A refresh is already spaced by its period: its answer comes at once.
  LoadAfterBanner(Ref<MediationSdk>(this), unit, generation, refresh ? 0.0 : latency, outcome, Lifetime()).Forget();
}

platform::async::Task<void> MediationSdk::LoadAfterBanner(Ref<MediationSdk> self, std::string unit,
                                                          uint64_t generation, double seconds,
                                                          std::optional<LoadOutcome> outcome,
                                                          platform::async::CancellationToken token) {
  if (seconds > 0.0) co_await platform::async::Delay(seconds, platform::async::TimeKind::Realtime, token);
  if (!self) co_return;
  // Even with no wait the completion is posted, so handlers do not run inside the call that asked
  // for the load.
  PostToMainThread([self, unit, generation, outcome] {
    if (self) self->CompleteBannerLoad(unit, generation, outcome);
  });
}

// A failed load raises its event but leaves loaded and info untouched, so a banner whose refresh
// fails keeps its previous ad.
void MediationSdk::CompleteBannerLoad(const std::string& unit, uint64_t generation,
                                      std::optional<LoadOutcome> outcome) {
  const auto found = _banners.find(unit);
  // Destroyed, or destroyed and created again, meanwhile: that banner asked for no load.
  if (found == _banners.end() || found->second.created != generation) return;
  BannerUnit& banner = found->second;
  if (!outcome) {
    Banner().OnAdLoadFailed.Raise(unit, AdErrors::NotInitialized());
    return;
  }
  switch (*outcome) {
    case LoadOutcome::Ok: {
      banner.loaded = true;
      banner.info = NewAdInfo(unit, AdFormat::Banner);
      // Info and the shown flag are copied before any event is raised, since a handler may destroy
      // the banner and leave the reference dangling. The drawn revenue goes only into the paid
      // copy, and a banner hidden at this point raises no revenue event.
      const AdInfo info = banner.info;
      const bool shown = banner.shown;
      AdInfo paid = info;
      paid.revenue = DrawRevenue(AdFormat::Banner);
      Banner().OnAdLoaded.Raise(unit, info);
      if (shown) Banner().OnAdRevenuePaid.Raise(unit, paid);
      return;
    }
    case LoadOutcome::Offline: Banner().OnAdLoadFailed.Raise(unit, AdErrors::NoNetwork()); return;
    case LoadOutcome::NoFill: Banner().OnAdLoadFailed.Raise(unit, AdErrors::NoFill()); return;
    case LoadOutcome::Error: Banner().OnAdLoadFailed.Raise(unit, AdErrors::Internal()); return;
    case LoadOutcome::Never: return;
  }
}

// Each loop belongs to one generation. If a banner is created as 1, hidden (generation 2) and
// shown, the new loop runs with 2 and a loop still waiting with 1 ends when it wakes. created is
// still 1, so that is the number passed on to LoadBanner and accepted by CompleteBannerLoad.
platform::async::Task<void> MediationSdk::RefreshBanner(Ref<MediationSdk> self, std::string unit, uint64_t generation,
                                                        platform::async::CancellationToken token) {
  while (self) {
    const auto found = self->_banners.find(unit);
    if (found == self->_banners.end() || found->second.generation != generation || !found->second.shown) co_return;
    const auto extra = found->second.extras.find(kRefreshParameter);
    // The period is read again in every round. atof gives 0 for text that is not a number, so "30"
    // waits 30 seconds while "abc" ends the loop just as a missing parameter does.
    const double period = extra == found->second.extras.end() ? 0.0 : std::atof(extra->second.c_str());
    if (period <= 0.0) co_return;  // no refresh asked for
    co_await platform::async::Delay(period, platform::async::TimeKind::Realtime, token);
    if (!self) co_return;
    // The entry may have been erased during the wait, so the earlier iterator cannot be reused and
    // every condition is checked again.
    const auto again = self->_banners.find(unit);
    if (again == self->_banners.end() || again->second.generation != generation || !again->second.shown) co_return;
    self->LoadBanner(unit, again->second.created, true);
  }
}

}  // namespace platform::sdk
