/*
 * Adds the attribution SDK's own part to the shared adapter base, which keeps the started flag and
 * the queue of waiting actions. This class supplies the log tag and the start sequence, and Sdk()
 * lets an action reach the SDK it waited for.
 */
#pragma once
// Starts the attribution SDK: dev key and app id, the device id as the customer user id, then Start.
// A second Initialize does nothing.
#include <memory>
#include <string>

#include "game/services/sdk_init/attribution_init_settings.h"
#include "game/services/sdk_init/base_sdk_initialize_adapter.h"
#include "platform/di/deps.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/sdk_environment.h"

namespace game {

class AttributionSDKInitializeAdapter final : public BaseSDKInitializeAdapter {
 public:
  static constexpr const char* SELF_LOG_TAG = "Attribution";

  using Inject = platform::di::Deps<ILogService, AttributionInitSettings, platform::sdk::AttributionSdk,
                                    platform::sdk::SdkEnvironment>;
  // Null arguments are rejected at construction: the log service by the base class, the other
  // three here.
  AttributionSDKInitializeAdapter(std::shared_ptr<ILogService> logService,
                                  std::shared_ptr<AttributionInitSettings> initSettings,
                                  std::shared_ptr<platform::sdk::AttributionSdk> sdk,
                                  std::shared_ptr<platform::sdk::SdkEnvironment> environment);

  std::string AdapterLogTag() const override { return SELF_LOG_TAG; }
  void Initialize() override;
  // Returns a reference to the member, so copy the pointer if it must outlive the adapter. The SDK
  // may not be started yet; check IsInitialized or use InvokeAfterInitialization.
  const std::shared_ptr<platform::sdk::AttributionSdk>& Sdk() const { return _sdk; }

 private:
  std::shared_ptr<AttributionInitSettings> _initSettings;
  std::shared_ptr<platform::sdk::AttributionSdk> _sdk;
  std::shared_ptr<platform::sdk::SdkEnvironment> _environment;
};

}  // namespace game
