#pragma once
// The interstitial gate put together by hand over FakeMediationSdk: the real ad system, awaiter, ad
// breaker, provider, conditions and gate, with the pacing rules given as the shipped default, a
// stored regular level number (8), an internet switch and an ad-break notice the test answers. Needs the
// engine's layers (the blocker is a scene object; the waits run on the frame loop).
//
//   testing_support::EngineLayers layers;
//   testing_support::InterstitialGate gate;            // every move listed, level 8, connected
//   gate.LoadInterstitial();                           // the SDK is ready and holds an ad
//   gate.service->ProvideActionThroughAd("start_level", true, [&] { ++runs; }, true, false);
#include <functional>
#include <memory>

#include "game/core/device/blocking_service.h"
#include "game/core/device/delayed_call_service.h"
#include "game/core/device/i_ethernet_service.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/ads/ad_breaker.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/ads/ads_condition_service.h"
#include "game/economy/ads/ads_interstitial_default_config.h"
#include "game/economy/ads/interstitial_awaiter.h"
#include "game/economy/ads/interstitial_provider.h"
#include "game/economy/ads/interstitial_service.h"
#include "game/economy/ads/mediation_banner.h"
#include "game/economy/ads/mediation_interstitial.h"
#include "game/economy/ads/mediation_rewarded.h"
#include "game/services/remote_config/remote_config_service.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/fake_mediation_sdk.h"
#include "tests/support/gameplay_fakes.h"
#include "tests/support/switchable_ethernet.h"

namespace testing_support {

// Remote configuration without a server: lookups answer the given defaults.
std::shared_ptr<game::RemoteConfigService> DefaultsOnlyRemoteConfig(
    const std::vector<std::shared_ptr<game::IDefaultConfig>>& defaults);

// Answers its show at once unless `holdShow`; then the test calls FinishShow.
struct FakeAdBreakDialog final : game::IAdBreakDialog {
  bool holdShow = false;
  bool isOpen = false;
  int shows = 0;
  int hides = 0;
  std::function<void()> pendingShown;
  void Show(std::function<void()> onShown) override;
  void HideAndDispose() override;
  void FinishShow();
};

class InterstitialGate {
 public:
  static constexpr const char* kInterstitial = "interstitial-unit";
  static constexpr const char* kRewarded = "rewarded-unit";

  // The shipped defaults with every move listed.
  static game::ADSInterstitialDefaultConfig Rules();

  explicit InterstitialGate(game::ADSInterstitialDefaultConfig rules = Rules(), float showTimeout = 90.0f);
  ~InterstitialGate();

  void SetRegularLevelNumber(int32_t number) { data->GameFastData()->LevelNumber()->SetData(number); }
  // The SDK reports ready and the interstitial loads (the rewarded one stays loading).
  void LoadInterstitial();
  // The show the SDK is asked for plays to its end ("displayed", then "hidden").
  void WatchInterstitial();

  std::shared_ptr<FakeMediationSdk> sdk = std::make_shared<FakeMediationSdk>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<SwitchableEthernet> ethernet = std::make_shared<SwitchableEthernet>();
  std::shared_ptr<FakeAdBreakDialog> dialog = std::make_shared<FakeAdBreakDialog>();
  std::shared_ptr<platform::storage::MemoryPreferenceStore> store =
      std::make_shared<platform::storage::MemoryPreferenceStore>();
  std::shared_ptr<game::GamePlayDataService> data;
  std::shared_ptr<game::DelayedCallService> delayedCalls = std::make_shared<game::DelayedCallService>();
  std::shared_ptr<game::RemoteConfigService> remoteConfig;
  std::shared_ptr<game::BlockingService> blocking;
  std::shared_ptr<game::MediationBanner> banner;
  std::shared_ptr<game::MediationInterstitial> interstitial;
  std::shared_ptr<game::MediationRewarded> rewarded;
  std::shared_ptr<game::AdSystem> adSystem;
  std::shared_ptr<game::InterstitialAwaiter> awaiter;
  std::shared_ptr<game::AdBreaker> adBreaker;
  std::shared_ptr<game::InterstitialProvider> provider;
  std::shared_ptr<game::AdsConditionService> conditions;
  std::shared_ptr<game::InterstitialService> service;
};

}  // namespace testing_support
