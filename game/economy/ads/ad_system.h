#pragma once
// AdSystem: the game's one front to the ad-mediation SDK. At construction (container build, before consent)
// it hands over the SDK key and starts the SDK; when the SDK reports it is ready it sets verbose logging
// on, marks the user as not age-restricted and turns the creative debugger off.
//
//   adSystem->SetHasUserConsent(true);   // the consent gate, every time it opens
//
// Dispose drops the SDK subscription.
#include <memory>

#include "game/economy/ads/ad_settings.h"
#include "game/economy/ads/i_ad_show_state.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"
#include "platform/sdk/i_mediation_sdk.h"

namespace game {

class AdSystem final : public platform::di::IDisposable, public IAdShowState, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<AdSettings, platform::sdk::IMediationSdk>;
  AdSystem(std::shared_ptr<AdSettings> settings, std::shared_ptr<platform::sdk::IMediationSdk> sdk);

  void SetHasUserConsent(bool hasConsent);
  bool IsSdkInitialized() const { return _sdk->IsInitialized(); }
  // Whether a full-screen ad covers the game; no ad is ever shown until ads are built.
  bool IsShowing() const override { return false; }
  void Dispose() override;

 private:
  void OnSdkInitialized();

  std::shared_ptr<AdSettings> _settings;
  std::shared_ptr<platform::sdk::IMediationSdk> _sdk;
  platform::ScopedConnection _sdkInitialized;
};

}  // namespace game
