/*
 * Simulates the start of an ad SDK and records every call made to it. InitializeSdk draws a
 * latency and starts a coroutine that waits it out, then posts CompleteInitialization to the main
 * thread, which raises OnSdkInitialized. Two flags, one for starting and one for started, keep
 * this path from running twice.
 */
#include "platform/sdk/mediation_sdk.h"

#include <algorithm>

#include "platform/app/log.h"
#include "platform/async/delay.h"
#include "platform/async/runtime.h"
#include "platform/base/format.h"
#include "platform/sdk/main_thread.h"

namespace platform::sdk {

MediationSdk::MediationSdk(AdsSimulationSettings settings, std::mt19937_64 random)
    : _settings(std::move(settings)), _random(random) {}

MediationSdk::~MediationSdk() { _lifetime.Cancel(); }

void MediationSdk::SetSdkKey(const std::string& key) {
  _calls.Record("SetSdkKey", std::string(SdkCallLog::kHidden));
  _sdkKey = key;
}

void MediationSdk::InitializeSdk() {
  _calls.Record("InitializeSdk");
  // Covers both phases, so a second call draws no latency and the event is raised once.
  if (_initializing || _initialized) return;
  _initializing = true;
  // Linked now, not at construction: the SDK is made before the runtime, whose quit token is fresh.
  _lifetime = platform::async::CancellationTokenSource::CreateLinked({platform::async::QuitToken()});
  // The distribution needs its bounds in order, so a range given as 0.3 to 0.1 is used as 0.1 to
  // 0.3.
  const double low = std::min(_settings.initLatency.min, _settings.initLatency.max);
  const double high = std::max(_settings.initLatency.min, _settings.initLatency.max);
  const double latency = std::uniform_real_distribution<double>(low, high)(_random);
  InitializeAfter(Ref<MediationSdk>(this), latency, _lifetime.Token()).Forget();
}

platform::async::Task<void> MediationSdk::InitializeAfter(Ref<MediationSdk> self, double seconds,
                                                          platform::async::CancellationToken token) {
  co_await platform::async::Delay(seconds, platform::async::TimeKind::Realtime, token);
  // The SDK can go during the wait, and again between the post and its run, so the Ref is tested
  // in both places.
  if (!self) co_return;
  PostToMainThread([self] {
    if (self) self->CompleteInitialization();
  });
}

void MediationSdk::CompleteInitialization() {
  _initializing = false;
  // Set before the event is raised, so a handler that asks IsInitialized gets true.
  _initialized = true;
  platform::Log::Info("[MediationSdk] SDK initialized");
  OnSdkInitialized.Raise();
}

void MediationSdk::SetVerboseLogging(bool enabled) {
  _calls.Record("SetVerboseLogging", ToInvariantString(enabled));
}

void MediationSdk::SetIsAgeRestrictedUser(bool restricted) {
  _calls.Record("SetIsAgeRestrictedUser", ToInvariantString(restricted));
}

void MediationSdk::SetCreativeDebuggerEnabled(bool enabled) {
  _calls.Record("SetCreativeDebuggerEnabled", ToInvariantString(enabled));
}

void MediationSdk::SetHasUserConsent(bool hasConsent) {
  _calls.Record("SetHasUserConsent", ToInvariantString(hasConsent));
  _hasUserConsent = hasConsent;
}

}  // namespace platform::sdk
