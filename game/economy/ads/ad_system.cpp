#include "game/economy/ads/ad_system.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"

namespace game {

AdSystem::AdSystem(std::shared_ptr<AdSettings> settings, std::shared_ptr<platform::sdk::IMediationSdk> sdk)
    : _settings(std::move(settings)), _sdk(std::move(sdk)) {
  ClassExtensions::ThrowIfNull(_settings);
  ClassExtensions::ThrowIfNull(_sdk);
  _sdkInitialized = _sdk->OnSdkInitialized.Subscribe(platform::BindWeak(this, &AdSystem::OnSdkInitialized));
  platform::Log::Info("[AdSystem] SDK initialisation starts");
  _sdk->SetSdkKey(_settings->MediationSettings.SDKKey);
  _sdk->InitializeSdk();
}

void AdSystem::SetHasUserConsent(bool hasConsent) { _sdk->SetHasUserConsent(hasConsent); }

void AdSystem::OnSdkInitialized() {
  _sdk->SetVerboseLogging(true);
  _sdk->SetIsAgeRestrictedUser(false);
  _sdk->SetCreativeDebuggerEnabled(false);
  platform::Log::Info("[AdSystem] SDK initialised");
}

void AdSystem::Dispose() { _sdkInitialized.Disconnect(); }

}  // namespace game
