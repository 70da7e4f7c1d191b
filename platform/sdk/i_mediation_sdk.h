#pragma once
// IMediationSdk: the ad-mediation SDK as the game's ad system sees it. Only the start-up calls exist so
// far; ad formats (banner, interstitial, rewarded) and their notifications are added here as the ad system
// grows, so the game codes against this interface and tests can swap in a scripted fake.
//
//   sdk.OnSdkInitialized.Subscribe([] { ... });   // raised from the main-thread queue, never inside a call
//   sdk.SetSdkKey(key);                           // held, never logged
//   sdk.InitializeSdk();
#include <string>

#include "platform/base/event.h"

namespace platform::sdk {

class IMediationSdk {
 public:
  virtual ~IMediationSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void InitializeSdk() = 0;  // later: OnSdkInitialized
  virtual bool IsInitialized() const = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;

  platform::Event<> OnSdkInitialized;
};

}  // namespace platform::sdk
