/*
 * Forwards attribution events to the SDK through the start-up adapter looked up in the initializer
 * service. SendEvent itself only registers a callback. The type test, the log line and the SDK
 * call sit inside that callback, so they happen when the start-up adapter runs it.
 */
#include "game/services/analytics/adapters/attribution_adapter.h"

#include "game/core/utils/dictionary_extensions.h"
#include "game/services/analytics/analytic_event_with_parameters.h"
#include "game/services/analytics/i_attribution_event.h"
#include "game/services/sdk_init/attribution_sdk_initialize_adapter.h"

namespace game {

AttributionAdapter::AttributionAdapter(std::shared_ptr<ILogService> logService,
                                       std::shared_ptr<ISDKInitializerService> sdkInitializer)
    : BaseAdapter(std::move(logService)), _sdkInitializer(std::move(sdkInitializer)) {}

void AttributionAdapter::SendEvent(const std::shared_ptr<IAnalyticEvent>& analyticEvent) {
  if (!analyticEvent) return;
  std::shared_ptr<AttributionSDKInitializeAdapter> startup;
  if (!_sdkInitializer || !_sdkInitializer->TryGetAdapter(startup)) return;
  startup->InvokeAfterInitialization(
      [self = platform::Ref<AttributionAdapter>(this), analyticEvent, sdk = startup->Sdk()] {
        // The adapter may be gone by the time the callback runs; the weak handle is then empty and
        // the event is dropped.
        if (!self) return;
        // Looks through AnalyticEventWithParameters, so a stamped event still matches. Name and
        // parameters then come from the attribution interface, not from the wrapper's rewritten
        // map.
        const auto* attribution = AnalyticEventAs<IAttributionEvent>(*analyticEvent);
        if (!attribution) return;
        const auto name = attribution->AttributionEventName();
        const auto parameters = attribution->AttributionParameters();
        self->Log("ReportEvent -> name: " + name + ", params: " + DictionaryExtensions::ToDebugString(parameters));
        sdk->SendEvent(name, parameters);
      });
}

}  // namespace game
