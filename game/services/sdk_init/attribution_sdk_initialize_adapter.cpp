/*
 * Runs the attribution SDK's start sequence once, guarded by the flag in the base class. The
 * device id is set between Init and Start, so the SDK has it before it starts.
 */
#include "game/services/sdk_init/attribution_sdk_initialize_adapter.h"

#include "game/core/class_extensions.h"

namespace game {

AttributionSDKInitializeAdapter::AttributionSDKInitializeAdapter(
    std::shared_ptr<ILogService> logService, std::shared_ptr<AttributionInitSettings> initSettings,
    std::shared_ptr<platform::sdk::AttributionSdk> sdk, std::shared_ptr<platform::sdk::SdkEnvironment> environment)
    : BaseSDKInitializeAdapter(std::move(logService)),
      _initSettings(ClassExtensions::ThrowIfNull(initSettings)),
      _sdk(ClassExtensions::ThrowIfNull(sdk)),
      _environment(ClassExtensions::ThrowIfNull(environment)) {}

void AttributionSDKInitializeAdapter::Initialize() {
  if (IsInitialized()) return;
  _sdk->Init(_initSettings->DevKey, _initSettings->AppID);
  _sdk->SetCustomerUserId(_environment->DeviceId());
  _sdk->Start();
  // Must stay last, as it runs the queued actions, which expect a started SDK. If a call above
  // throws, the flag stays false and a later Initialize repeats the sequence.
  SetIsInitialized(true);
}

}  // namespace game
