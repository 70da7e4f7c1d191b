#pragma once
// MediationSdk: the simulated ad-mediation SDK.
//
// Implemented:
//   [X] SetSdkKey (held, never logged), InitializeSdk, IsInitialized
//   [X] OnSdkInitialized after the init latency ("init_latency_s"), counted in real time, so a time scale
//       of 0 does not hold it; raised from the main-thread queue of the frame after the latency is due
//   [X] SetHasUserConsent, SetIsAgeRestrictedUser, SetVerboseLogging, SetCreativeDebuggerEnabled
//   [X] Call log of every call in order (keys as "<hidden>")
//   [ ] Banners, interstitials, rewarded ads and the window overlay
//
// InitializeSdk while initialising or initialised is recorded and ignored. Destroying the SDK cancels a
// pending start; the quit token does too.
#include <memory>
#include <random>
#include <string>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/ref.h"
#include "platform/sdk/i_mediation_sdk.h"
#include "platform/sdk/sdk_call_log.h"
#include "platform/sdk/sdk_simulation_settings.h"

namespace platform::sdk {

class MediationSdk final : public IMediationSdk, public platform::Trackable {
 public:
  MediationSdk(AdsSimulationSettings settings, std::mt19937_64 random);
  ~MediationSdk() override;

  void SetSdkKey(const std::string& key) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return _initialized; }
  void SetVerboseLogging(bool enabled) override;
  void SetIsAgeRestrictedUser(bool restricted) override;
  void SetCreativeDebuggerEnabled(bool enabled) override;
  void SetHasUserConsent(bool hasConsent) override;

  bool HasSdkKey() const { return !_sdkKey.empty(); }
  bool HasUserConsent() const { return _hasUserConsent; }
  const AdsSimulationSettings& Settings() const { return _settings; }
  const SdkCallLog& CallLog() const { return _calls; }

 private:
  // Static, holding a weak handle: a destroyed SDK is never touched after the wait.
  static platform::async::Task<void> InitializeAfter(Ref<MediationSdk> self, double seconds,
                                                     platform::async::CancellationToken token);
  void CompleteInitialization();

  AdsSimulationSettings _settings;
  std::mt19937_64 _random;
  std::string _sdkKey;
  SdkCallLog _calls;
  platform::async::CancellationTokenSource _lifetime;
  bool _initializing = false;
  bool _initialized = false;
  bool _hasUserConsent = false;
};

}  // namespace platform::sdk
