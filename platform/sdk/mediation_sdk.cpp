/*
 * Runs the simulated full-screen ads on real-time timers. An accepted load or show call changes
 * the unit's state and starts a coroutine, which waits and then posts its answer to the
 * main-thread queue, where the events are raised. Loads go through Load, LoadAfter and
 * CompleteLoad; shows go through Show, RunShow and the Post methods to EndShow. Both formats share
 * one show slot, _show, so a second show is refused until the first has ended.
 */
#include "platform/sdk/mediation_sdk.h"

#include <algorithm>
#include <limits>

#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/async/delay.h"
#include "platform/async/runtime.h"
#include "platform/async/frame.h"
#include "platform/base/format.h"
#include "platform/sdk/main_thread.h"

namespace platform::sdk {

namespace {
constexpr SecondsRange kDisplayDelay{0.1, 0.3};

double Now() { return platform::app::Time::RealtimeSinceStartup(); }
}  // namespace

MediationSdk::MediationSdk(AdsSimulationSettings settings, std::mt19937_64 random)
    : _settings(std::move(settings)), _random(random) {}

MediationSdk::~MediationSdk() {
  if (_lifetime) _lifetime->Cancel();
}

void MediationSdk::Record(std::string name, std::string arguments) {
  if (_verbose) platform::Log::Info("[MediationSdk] " + name + (arguments.empty() ? "" : " " + arguments));
  _calls.Record(std::move(name), std::move(arguments));
}

platform::async::CancellationToken MediationSdk::Lifetime() {
  // Linked on first use, not at construction: the SDK is made before the runtime, whose quit token is fresh.
  if (!_lifetime) {
    _lifetime = platform::async::CancellationTokenSource::CreateLinked({platform::async::QuitToken()});
  }
  return _lifetime->Token();
}

// Accepts the ends of a range in either order: {3, 1} draws between 1 and 3. An empty range such
// as {2, 2} returns 2 without using the generator.
double MediationSdk::Draw(const SecondsRange& range) {
  const double low = std::min(range.min, range.max);
  const double high = std::max(range.min, range.max);
  if (high <= low) return low;
  return std::uniform_real_distribution<double>(low, high)(_random);
}

bool MediationSdk::Chance(double probability) {
  return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < probability;
}

void MediationSdk::SetSdkKey(const std::string& key) {
  Record("SetSdkKey", std::string(SdkCallLog::kHidden));
  _sdkKey = key;
}

void MediationSdk::InitializeSdk() {
  Record("InitializeSdk");
  // A repeated call is recorded but starts no second timer, so OnSdkInitialized is raised at most
  // once.
  if (_initializing || _initialized) return;
  _initializing = true;
  const double latency = Draw(_settings.initLatency);
  InitializeAfter(Ref<MediationSdk>(this), latency, Lifetime()).Forget();
}

platform::async::Task<void> MediationSdk::InitializeAfter(Ref<MediationSdk> self, double seconds,
                                                          platform::async::CancellationToken token) {
  co_await platform::async::Delay(seconds, platform::async::TimeKind::Realtime, token);
  if (!self) co_return;
  // The handle is tested again inside the posted work, because the SDK can be destroyed between
  // the post and the run.
  PostToMainThread([self] {
    if (self) self->CompleteInitialization();
  });
}

void MediationSdk::CompleteInitialization() {
  // Both flags change before the event, so a handler that loads an ad at once does not get the
  // not-initialized failure.
  _initializing = false;
  _initialized = true;
  platform::Log::Info("[MediationSdk] SDK initialized");
  OnSdkInitialized.Raise();
}

void MediationSdk::SetVerboseLogging(bool enabled) {
  // Set before recording, so the call that turns logging on is itself logged and the one that
  // turns it off is not.
  _verbose = enabled;
  Record("SetVerboseLogging", ToInvariantString(enabled));
}

void MediationSdk::SetIsAgeRestrictedUser(bool restricted) {
  Record("SetIsAgeRestrictedUser", ToInvariantString(restricted));
}

void MediationSdk::SetCreativeDebuggerEnabled(bool enabled) {
  Record("SetCreativeDebuggerEnabled", ToInvariantString(enabled));
}

void MediationSdk::SetHasUserConsent(bool hasConsent) {
  Record("SetHasUserConsent", ToInvariantString(hasConsent));
  _hasUserConsent = hasConsent;
  // Stays set when consent is withdrawn: after true then false, HasUserConsent is false but new
  // loads no longer count as made before consent.
  if (hasConsent) _consentGiven = true;
}

AdInfo MediationSdk::NewAdInfo(const std::string& unit, AdFormat format) {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.networkName = kNetworkName;
  info.creativeIdentifier = std::string(AdFormatName(format)) + "-" + ToInvariantString(_nextCreative++);
  return info;
}

double MediationSdk::DrawRevenue(AdFormat format) {
  if (Chance(_settings.unknownRevenueShare)) return -1.0;
  const ValueRange& range = format == AdFormat::Banner         ? _settings.bannerRevenue
                            : format == AdFormat::Interstitial ? _settings.interstitialRevenue
                                                               : _settings.rewardedRevenue;
  return Draw({range.min, range.max});
}

// The first rule that matches wins: a scripted outcome, then offline, fill and error. A scripted
// offline value, even false, overrides the setting. The error rate applies only to filled
// requests: with fillRate 0.9 and errorRate 0.1, about 10% end in NoFill, 9% in Error and 81%
// load.
LoadOutcome MediationSdk::DrawLoadOutcome(AdFormat format) {
  if (auto scripted = _script.NextLoad(format)) return *scripted;
  if (_script.Offline().value_or(_settings.offline)) return LoadOutcome::Offline;
  if (Chance(1.0 - _settings.fillRate)) return LoadOutcome::NoFill;
  if (Chance(_settings.errorRate)) return LoadOutcome::Error;
  return LoadOutcome::Ok;
}

FullScreenAdEvents& MediationSdk::EventsOf(AdFormat format) {
  if (format == AdFormat::Rewarded) return Rewarded();
  return Interstitial();
}

MediationSdk::UnitState MediationSdk::StateOf(AdFormat format, const std::string& unit) const {
  // A lookup with find adds no entry for an unknown unit, which simply reads as Idle.
  const auto found = _units.find({format, unit});
  return found == _units.end() ? UnitState::Idle : found->second.state;
}

bool MediationSdk::IsReady(AdFormat format, const std::string& unit) const {
  return StateOf(format, unit) == UnitState::Ready;
}

void MediationSdk::Load(AdFormat format, const std::string& unit) {
  Record(format == AdFormat::Rewarded ? "LoadRewardedAd" : "LoadInterstitial", unit);
  FullScreenUnit& state = _units[{format, unit}];
  if (state.state != UnitState::Idle) return;  // coalesced: one answer per attempt
  if (!_consentGiven) ++_loadsBeforeConsent;
  state.state = UnitState::Loading;
  if (!_initialized) {
    LoadAfter(Ref<MediationSdk>(this), format, unit, kNotInitializedDelaySeconds, std::nullopt, Lifetime()).Forget();
    return;
  }
  // Drawn at the call, not when the timer ends, so a script changed in between does not affect
  // this load. A load before initialization returns above without asking the script.
  const LoadOutcome outcome = DrawLoadOutcome(format);
  if (outcome == LoadOutcome::Never) return;  // stays loading
  LoadAfter(Ref<MediationSdk>(this), format, unit, Draw(_settings.loadLatency), outcome, Lifetime()).Forget();
}

platform::async::Task<void> MediationSdk::LoadAfter(Ref<MediationSdk> self, AdFormat format, std::string unit,
                                                    double seconds, std::optional<LoadOutcome> outcome,
                                                    platform::async::CancellationToken token) {
  co_await platform::async::Delay(seconds, platform::async::TimeKind::Realtime, token);
  if (!self) co_return;
  PostToMainThread([self, format, unit, outcome] {
    if (self) self->CompleteLoad(format, unit, outcome);
  });
}

void MediationSdk::CompleteLoad(AdFormat format, const std::string& unit, std::optional<LoadOutcome> outcome) {
  FullScreenUnit& state = _units[{format, unit}];
  if (state.state != UnitState::Loading) return;
  FullScreenAdEvents& events = EventsOf(format);
  if (!outcome) {
    state.state = UnitState::Idle;
    events.OnAdLoadFailed.Raise(unit, AdErrors::NotInitialized());
    return;
  }
  switch (*outcome) {
    case LoadOutcome::Ok:
      // The state changes before the event here and in the failure cases, so a handler can show
      // the ad or load again at once. If a failed unit were still Loading, that new load would be
      // ignored.
      state.state = UnitState::Ready;
      state.info = NewAdInfo(unit, format);
      events.OnAdLoaded.Raise(unit, state.info);
      return;
    case LoadOutcome::Offline: state.state = UnitState::Idle; events.OnAdLoadFailed.Raise(unit, AdErrors::NoNetwork()); return;
    case LoadOutcome::NoFill: state.state = UnitState::Idle; events.OnAdLoadFailed.Raise(unit, AdErrors::NoFill()); return;
    case LoadOutcome::Error: state.state = UnitState::Idle; events.OnAdLoadFailed.Raise(unit, AdErrors::Internal()); return;
    case LoadOutcome::Never: return;
  }
}

void MediationSdk::Show(AdFormat format, const std::string& unit) {
  Record(format == AdFormat::Rewarded ? "ShowRewardedAd" : "ShowInterstitial", unit);
  FullScreenUnit& state = _units[{format, unit}];
  const bool ready = state.state == UnitState::Ready;
  // Two refusals share one answer. A ready ad refused because another is showing is lost and must
  // be loaded again; a unit still Loading keeps its state, and its load goes on.
  if (!ready || _show) {
    if (ready) state.state = UnitState::Idle;  // consumed by the call, as a real show would
    PostToMainThread([self = Ref<MediationSdk>(this), format, unit] {
      if (self) self->EventsOf(format).OnAdDisplayFailed.Raise(unit, AdErrors::NotReady());
    });
    return;
  }
  state.state = UnitState::Showing;
  auto show = std::make_shared<AdShowSession>();
  show->format = format;
  show->unit = unit;
  show->watchSeconds = Draw(format == AdFormat::Rewarded ? _settings.rewardedWatch : _settings.interstitialWatch);
  show->skipAfterSeconds = _settings.skipAfterSeconds;
  // The slot is taken at the call, before the display delay, so a second show is refused even
  // while nothing is on screen yet.
  _show = show;
  RunShow(Ref<MediationSdk>(this), show, _script.NextShow(format), Lifetime()).Forget();
}

// The coroutines below keep to plain locals and named awaits: no lambda is made inside them, so every
// posted answer is built by an ordinary member function.
platform::async::Task<void> MediationSdk::RunShow(Ref<MediationSdk> self, std::shared_ptr<AdShowSession> show,
                                                  std::optional<ShowOutcome> outcome,
                                                  platform::async::CancellationToken token) {
  co_await platform::async::Delay(self->Draw(kDisplayDelay), platform::async::TimeKind::Realtime, token);
  if (!self) co_return;
  const bool displayFails =
      outcome ? *outcome == ShowOutcome::DisplayFail : self->Chance(self->_settings.displayFailureRate);
  if (displayFails) {
    self->PostDisplayFailed(show);
    co_return;
  }
  // A copy: the revenue drawn here belongs to this show, and the same info goes with the
  // displayed, revenue, reward and hidden events.
  AdInfo info = self->_units[{show->format, show->unit}].info;
  info.revenue = self->DrawRevenue(show->format);
  self->PostDisplayed(show, info);
  const double start = Now();
  if (self->IsPlayerViewer()) {
    // The wait ends at the watch time or on a close request, whichever comes first. A rewarded ad
    // pays only when the time ran out first; the ad then stays up until the player closes it.
    co_await WaitForCloseOr(show, start + show->watchSeconds, token);
    if (!self) co_return;
    if (show->IsRewardedFormat() && !show->closeRequested) self->PostReward(show, info);
    co_await WaitForCloseOr(show, std::numeric_limits<double>::infinity(), token);
  } else {
    const bool click = outcome ? *outcome == ShowOutcome::WatchClick : self->Chance(self->_settings.clickProbability);
    const bool closeEarly = outcome ? *outcome == ShowOutcome::CloseEarly
                                    : show->IsRewardedFormat() &&
                                          self->Chance(self->_settings.rewardedEarlyCloseProbability);
    // An early close comes at the skip time or halfway, whichever is sooner: with skipAfterSeconds
    // 5, a 30 s ad closes at 5 s and a 6 s ad at 3 s.
    const double watched = closeEarly ? std::min(show->skipAfterSeconds, show->watchSeconds * 0.5) : show->watchSeconds;
    if (click) {
      co_await WaitForCloseOr(show, start + watched * 0.5, token);
      if (!self) co_return;
      if (!show->closeRequested) self->ClickShow();
    }
    co_await WaitForCloseOr(show, start + watched, token);
    if (!self) co_return;
    // Both tests are needed: closeEarly is the simulated viewer's choice and does not set
    // closeRequested, which comes from CloseShow.
    if (show->IsRewardedFormat() && !closeEarly && !show->closeRequested) self->PostReward(show, info);
  }
  if (!self) co_return;
  self->PostHidden(show, info);
}

// Polls once per frame and does not report why it ended, so callers test closeRequested
// afterwards. The end is a time on the Now clock, not a duration; infinity waits for a close
// request however long it takes.
platform::async::Task<void> MediationSdk::WaitForCloseOr(std::shared_ptr<AdShowSession> show, double at,
                                                         platform::async::CancellationToken token) {
  while (!show->closeRequested && Now() < at) co_await platform::async::NextFrame(token);
}

void MediationSdk::PostDisplayFailed(std::shared_ptr<AdShowSession> show) {
  PostToMainThread([self = Ref<MediationSdk>(this), show] {
    if (!self) return;
    // State and slot are freed before the event, so a handler can load again at once. Focus needs
    // no restoring, because only PostDisplayed takes it away.
    self->_units[{show->format, show->unit}].state = UnitState::Idle;
    if (self->_show == show) self->_show.reset();
    self->EventsOf(show->format).OnAdDisplayFailed.Raise(show->unit, AdErrors::DisplayFailed());
  });
}

void MediationSdk::PostDisplayed(std::shared_ptr<AdShowSession> show, AdInfo info) {
  PostToMainThread([self = Ref<MediationSdk>(this), show, info] {
    if (!self) return;
    show->displayedAt = Now();
    self->SetFocusForShow(false);
    FullScreenAdEvents& events = self->EventsOf(show->format);
    events.OnAdDisplayed.Raise(show->unit, info);
    events.OnAdRevenuePaid.Raise(show->unit, info);
  });
}

void MediationSdk::PostReward(std::shared_ptr<AdShowSession> show, AdInfo info) {
  PostToMainThread([self = Ref<MediationSdk>(this), show, info] {
    if (!self) return;
    // Marked before the event, so a handler that looks at the show already sees it as rewarded.
    show->rewarded = true;
    self->Rewarded().OnAdReceivedReward.Raise(show->unit, AdReward{"coins", 1}, info);
  });
}

void MediationSdk::PostHidden(std::shared_ptr<AdShowSession> show, AdInfo info) {
  PostToMainThread([self = Ref<MediationSdk>(this), show, info] {
    if (self) self->EndShow(show, info);
  });
}

void MediationSdk::EndShow(std::shared_ptr<AdShowSession> show, const AdInfo& info) {
  _units[{show->format, show->unit}].state = UnitState::Idle;
  // Cleared only if the slot still holds this show, and before OnAdHidden, so a handler can start
  // the next ad from inside the event.
  if (_show == show) _show.reset();
  SetFocusForShow(true);
  EventsOf(show->format).OnAdHidden.Raise(show->unit, info);
}

void MediationSdk::ClickShow() {
  if (!_show || !_show->IsDisplayed() || _show->clicked) return;
  _show->clicked = true;
  AdInfo info = _units[{_show->format, _show->unit}].info;
  // Format, unit and info are copied, because the show may have ended and left _show empty by the
  // time the event is raised.
  PostToMainThread([self = Ref<MediationSdk>(this), format = _show->format, unit = _show->unit, info] {
    if (self) self->EventsOf(format).OnAdClicked.Raise(unit, info);
  });
}

void MediationSdk::CloseShow() {
  // Only a request: RunShow notices it at its next frame check and then posts the hidden event.
  if (_show && _show->CanClose(Now())) _show->closeRequested = true;
}

void MediationSdk::SetFocusForShow(bool focused) {
  if (!_settings.focusOnShow) return;
  if (auto* engine = platform::app::Engine::Current()) engine->SetFocused(focused);
}

}  // namespace platform::sdk
