/*
 * Wires the real ad services over fakes so that a test can take an interstitial from loading to
 * hidden. The constructor builds each service from the ones made before it and ends by
 * initialising the gate's own service. They share one fake SDK, and the test steers them through
 * that, the dialog and the connection.
 */
#include "tests/support/interstitial_gate.h"

#include "game/core/device/blocker_template.h"
#include "platform/base/tracked.h"
#include "tests/support/first_launch_writers.h"

namespace testing_support {

void FakeAdBreakDialog::Show(std::function<void()> onShown) {
  ++shows;
  isOpen = true;
  // A held callback waits in `pendingShown`, and a second held show replaces the first. Otherwise
  // it runs before Show returns, with `isOpen` already true, so a callback that hides the dialog
  // at once is counted.
  if (holdShow) {
    pendingShown = std::move(onShown);
  } else if (onShown) {
    onShown();
  }
}

void FakeAdBreakDialog::HideAndDispose() {
  // Hiding a closed dialog changes nothing, so `hides` counts real closings and not calls.
  if (!isOpen) return;
  isOpen = false;
  ++hides;
}

void FakeAdBreakDialog::FinishShow() {
  // The slot is emptied before the call, so the callback may show the dialog again and park a new
  // one; a repeated FinishShow does nothing.
  if (auto shown = std::exchange(pendingShown, nullptr)) shown();
}

game::ADSInterstitialDefaultConfig InterstitialGate::Rules() {
  game::ADSInterstitialDefaultConfig rules;
  auto all = std::make_shared<game::ADSInterstitialConfig::EventList>();
  // Casts each index to the enum, so the list is complete only while the enum's values run from 0
  // without gaps.
  for (int type = 0; type < game::kInterstitialEventTypesCount; ++type) {
    all->push_back(static_cast<game::InterstitialEventTypes>(type));
  }
  rules._eventTypes = all;
  return rules;
}

std::shared_ptr<game::RemoteConfigService> DefaultsOnlyRemoteConfig(
    const std::vector<std::shared_ptr<game::IDefaultConfig>>& defaults) {
  // The adapter list is empty, which leaves the defaults added below as the only source of values.
  // Each entry is dereferenced, so none may be null.
  auto service = platform::MakeSharedTracked<game::RemoteConfigService>(
      std::vector<std::shared_ptr<game::IRemoteConfigAdapter>>{}, std::make_shared<game::RemoteConfigSettings>());
  for (const auto& defaultConfig : defaults) service->AddDefaultConfig(*defaultConfig);
  return service;
}

InterstitialGate::InterstitialGate(game::ADSInterstitialDefaultConfig rules, float showTimeout) {
  using namespace game;
  // Both data objects sit on the same `store`, so a test can reach what they keep through it.
  data = std::make_shared<GamePlayDataService>(std::make_shared<GameFastData>(store),
                                               std::make_shared<GamePlayData>(store, CodeDefaultFirstLaunchWriters()));
  remoteConfig = DefaultsOnlyRemoteConfig({std::make_shared<ADSInterstitialDefaultConfig>(std::move(rules))});
  blocking = std::make_shared<BlockingService>(std::make_shared<FullScreenBlockerTemplate>(4500));
  auto settings = std::make_shared<AdSettings>();
  settings->MediationSettings.Banner.Identifier = "banner-unit";
  settings->MediationSettings.Interstitial.Identifier = kInterstitial;
  settings->MediationSettings.Rewarded.Identifier = kRewarded;
  banner = platform::MakeSharedTracked<MediationBanner>(settings, sdk);
  interstitial = platform::MakeSharedTracked<MediationInterstitial>(settings, sdk, analytics, delayedCalls, ethernet);
  rewarded = platform::MakeSharedTracked<MediationRewarded>(settings, sdk, analytics, delayedCalls, ethernet);
  adSystem = platform::MakeSharedTracked<AdSystem>(settings, banner, interstitial, rewarded, sdk);
  awaiter = platform::MakeSharedTracked<InterstitialAwaiter>(remoteConfig, adSystem, blocking);
  adBreaker = platform::MakeSharedTracked<AdBreaker>(remoteConfig, dialog, analytics);
  auto providerSettings = std::make_shared<InterstitialProviderSettings>();
  providerSettings->ShowTimeout = showTimeout;
  provider = platform::MakeSharedTracked<InterstitialProvider>(interstitial, awaiter, adBreaker, providerSettings);
  conditions = std::make_shared<AdsConditionService>(remoteConfig, data);
  // Needs `data`, and comes before the service is built so that the level is already set when
  // Initialize runs.
  SetRegularLevelNumber(8);
  service = platform::MakeSharedTracked<InterstitialService>(remoteConfig, adSystem, provider, data, ethernet);
  service->Initialize();
}

InterstitialGate::~InterstitialGate() {
  // Runs against the order of construction, so nothing is disposed while a service built on it is
  // still active.
  service->Dispose();
  provider->Dispose();
  adBreaker->Dispose();
  awaiter->Dispose();
  adSystem->Dispose();
  rewarded->Dispose();
  interstitial->Dispose();
  banner->Dispose();
}

void InterstitialGate::LoadInterstitial() {
  sdk->CompleteInit();
  sdk->Pump();
  sdk->CompleteLoad(kInterstitial);
  sdk->Pump();
}

void InterstitialGate::WatchInterstitial() {
  sdk->FireDisplayed(kInterstitial);
  sdk->FireHidden(kInterstitial);
  sdk->Pump();
}

}  // namespace testing_support
