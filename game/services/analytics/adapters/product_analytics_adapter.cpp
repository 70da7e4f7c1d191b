/*
 * Forwards product-analytics events to the SDK. The type test comes before the start-up adapter is
 * looked up, so other events never register a callback there. Logging and the SDK calls run inside
 * the callback, which keeps the event alive through its captured pointer.
 */
#include "game/services/analytics/adapters/product_analytics_adapter.h"

#include "game/core/utils/dictionary_extensions.h"
#include "game/services/analytics/analytic_event_with_parameters.h"
#include "game/services/sdk_init/product_analytics_sdk_initialize_adapter.h"

namespace game {

ProductAnalyticsAdapter::ProductAnalyticsAdapter(std::shared_ptr<ILogService> logService,
                                                 std::shared_ptr<ISDKInitializerService> sdkInitializer)
    : BaseAdapter(std::move(logService)), _sdkInitializer(std::move(sdkInitializer)) {}

void ProductAnalyticsAdapter::SendEvent(const std::shared_ptr<IAnalyticEvent>& analyticEvent) {
  if (!analyticEvent || !AnalyticEventAs<IProductAnalyticsEvent>(*analyticEvent)) return;
  std::shared_ptr<ProductAnalyticsSDKInitializeAdapter> startup;
  if (!_sdkInitializer || !_sdkInitializer->TryGetAdapter(startup)) return;
  startup->InvokeAfterInitialization(
      [self = platform::Ref<ProductAnalyticsAdapter>(this), analyticEvent, sdk = startup->Sdk()] {
        if (!self) return;
        // Read from the event as queued, not from the one the type test found inside it: for an
        // AnalyticEventWithParameters this gives the rewritten map.
        const auto name = analyticEvent->Name();
        const auto parameters = analyticEvent->Parameters();
        self->Log("ReportEvent -> name: " + name + ", params: " + DictionaryExtensions::ToDebugString(parameters));
        sdk->ReportEvent(name, parameters.Entries());
        // Comes after ReportEvent so that the forced event itself has been handed over before the
        // buffer is sent.
        if (analyticEvent->IsForcedSend()) sdk->SendEventsBuffer();
      });
}

}  // namespace game
