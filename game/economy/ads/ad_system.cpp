/*
 * Starts the mediation SDK, begins loading the full-screen ads once it is up, and passes on their
 * showing state. The constructor subscribes first, then sets consent and key and calls
 * InitializeSdk(); OnSdkInitialized() does the first loads. Changes from the rewarded and
 * interstitial placements come out as one event, and paid revenue is only logged.
 */
#include "game/economy/ads/ad_system.h"

#include <cstdio>

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"

namespace game {

namespace {
// Revenue is tiny (a banner pays about 0.0005): plain decimals, never an exponent.
std::string RevenueText(double revenue) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.6f", revenue);
  std::string result(text);
  while (result.size() > 1 && result.back() == '0') result.pop_back();
  // 0.0005 prints as 0.000500 and is cut to 0.0005; 2 prints as 2.000000, is cut to "2." and loses
  // its point here. Amounts that round to zero at six decimals read "0".
  if (result.back() == '.') result.pop_back();
  return result;
}
}  // namespace

AdSystem::AdSystem(std::shared_ptr<AdSettings> settings, std::shared_ptr<AdBanner> banner,
                   std::shared_ptr<AdInterstitial> interstitial, std::shared_ptr<AdRewarded> rewarded,
                   std::shared_ptr<platform::sdk::IMediationSdk> sdk)
    : _settings(ClassExtensions::ThrowIfNull(settings)),
      _banner(ClassExtensions::ThrowIfNull(banner)),
      _interstitial(ClassExtensions::ThrowIfNull(interstitial)),
      _rewarded(ClassExtensions::ThrowIfNull(rewarded)),
      _sdk(ClassExtensions::ThrowIfNull(sdk)) {
  const auto revenue = [this] { return platform::BindWeak(this, &AdSystem::OnAdRevenuePaid); };
  // All subscriptions precede InitializeSdk(), so an initialisation that completes within that
  // call is still heard.
  _connections.emplace_back(_sdk->Banner().OnAdRevenuePaid.Subscribe(revenue()));
  _connections.emplace_back(_sdk->Interstitial().OnAdRevenuePaid.Subscribe(revenue()));
  _connections.emplace_back(_sdk->Rewarded().OnAdRevenuePaid.Subscribe(revenue()));
  _connections.emplace_back(_rewarded->OnShowingChanged.Subscribe(platform::BindWeak(this, &AdSystem::OnShowingChanged)));
  _connections.emplace_back(
      _interstitial->OnShowingChanged.Subscribe(platform::BindWeak(this, &AdSystem::OnShowingChanged)));
  _connections.emplace_back(_sdk->OnSdkInitialized.Subscribe(platform::BindWeak(this, &AdSystem::OnSdkInitialized)));
  platform::Log::Info("[AdSystem] SDK initialisation starts");
  // Until the consent gate opens the SDK must not assume consent: it hears "no" now and "yes" from the gate.
  _sdk->SetHasUserConsent(false);
  _sdk->SetSdkKey(_settings->MediationSettings.SDKKey);
  _sdk->InitializeSdk();
}

void AdSystem::SetHasUserConsent(bool hasConsent) { _sdk->SetHasUserConsent(hasConsent); }

void AdSystem::OnSdkInitialized() {
  _sdk->SetVerboseLogging(true);
  _sdk->SetIsAgeRestrictedUser(false);
  _sdk->SetCreativeDebuggerEnabled(false);
  platform::Log::Info("[AdSystem] SDK initialised");
  _interstitial->Load();
  _rewarded->Load();
}

void AdSystem::OnAdRevenuePaid(const std::string& unit, const platform::sdk::AdInfo& info) {
  // A negative amount is dropped without a log line; zero passes and is logged as 0.
  if (info.revenue < 0.0) return;
  platform::Log::Info(platform::Format("[AdSystem] Ad {0} revenue paid {1}.", unit, RevenueText(info.revenue)));
}

// A placement raises its event on each set, even without a change, so listeners can get the same
// value twice running.
void AdSystem::OnShowingChanged() { OnBlockingAdShowingChanged.Raise(IsShowing()); }

void AdSystem::Dispose() { _connections.clear(); }

}  // namespace game
