/*
 * Starts the social SDK from the constructor, or only activates the app when the SDK is already
 * running. Otherwise Init gets two weakly bound callbacks: one finishes the start, the other
 * drives the global time scale.
 */
#include "game/services/sdk_init/social_sdk_manager.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/base/bind_weak.h"

namespace game {

SocialSdkManager::SocialSdkManager(std::shared_ptr<platform::sdk::SocialSdk> sdk)
    : _sdk(ClassExtensions::ThrowIfNull(sdk)) {
  if (_sdk->IsInitialized()) {
    platform::Log::Info("[SocialSdkManager] SocialSdk SDK Already Initialized.");
    // Activated here directly, because Init is not called on this path and so OnInitComplete will
    // not run.
    _sdk->ActivateApp();
    return;
  }
  platform::Log::Info("[SocialSdkManager] SocialSdk SDK Start Initialization.");
  _sdk->Init(
      platform::BindWeak(this, &SocialSdkManager::OnInitComplete),
      platform::BindWeak(this, [](SocialSdkManager&, bool isGameShown) { OnGameShownChanged(isGameShown); }));
}

void SocialSdkManager::OnInitComplete() {
  // Completion alone does not mean success, so the SDK's own state is asked before the app is
  // activated; a failed start only leaves a warning.
  if (_sdk->IsInitialized()) {
    platform::Log::Info("[SocialSdkManager] SocialSdk SDK Initialized.");
    _sdk->ActivateApp();
  } else {
    platform::Log::Warning("[SocialSdkManager] Failed to Initialize the SocialSdk SDK.");
  }
}

void SocialSdkManager::OnGameShownChanged(bool isGameShown) { platform::app::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace game
