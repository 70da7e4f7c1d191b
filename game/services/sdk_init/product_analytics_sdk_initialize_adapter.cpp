/*
 * Configures and starts the product-analytics SDK once, guarded by the base class's flag. The
 * order is fixed: settings first, then the SDK's Initialize, then the profile id, so the id is in
 * place when the session resumes.
 */
#include "game/services/sdk_init/product_analytics_sdk_initialize_adapter.h"

#include "game/core/class_extensions.h"

namespace game {

ProductAnalyticsSDKInitializeAdapter::ProductAnalyticsSDKInitializeAdapter(
    std::shared_ptr<ILogService> logService, std::shared_ptr<ProductAnalyticsInitSettings> initSettings,
    std::shared_ptr<platform::sdk::ProductAnalyticsSdk> sdk, std::shared_ptr<platform::sdk::SdkEnvironment> environment)
    : BaseSDKInitializeAdapter(std::move(logService)),
      _initSettings(ClassExtensions::ThrowIfNull(initSettings)),
      _sdk(ClassExtensions::ThrowIfNull(sdk)),
      _environment(ClassExtensions::ThrowIfNull(environment)) {}

void ProductAnalyticsSDKInitializeAdapter::Initialize() {
  if (IsInitialized()) return;
  // Settings are read at this moment and passed on unchanged; the default SessionTimeout of 10
  // arrives as 10 seconds. Designated initializers must keep the order in which the target struct
  // declares its fields.
  _sdk->Configure({.apiKey = _initSettings->ApiKey,
                   .sessionTimeoutSeconds = _initSettings->SessionTimeout,
                   .exceptionsReporting = _initSettings->ExceptionsReporting,
                   .locationTracking = _initSettings->LocationTracking,
                   .logs = _initSettings->Logs,
                   .handleFirstActivationAsUpdate = _initSettings->HandleFirstActivationAsUpdate,
                   .statisticsSending = _initSettings->StatisticsSending});
  _sdk->Initialize();
  _sdk->SetUserProfileId(_environment->DeviceId());
  _sdk->ResumeSession();
  // Comes last because it runs the waiting actions at once. An exception from an SDK call skips
  // it, leaving them queued and the adapter open to another attempt.
  SetIsInitialized(true);
}

}  // namespace game
