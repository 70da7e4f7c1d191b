/*
 * Wraps the queue and send loop with base-parameter stamping and a final disposed state. An event
 * is checked, stamped if asked, then queued; sending starts and stops separately through
 * SetSendingActive.
 */
#include "game/services/analytics/corvane_analytics_service.h"

#include "game/core/class_extensions.h"
#include "game/services/analytics/analytic_event_with_parameters.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"

namespace game {

CorvaneAnalyticsService::CorvaneAnalyticsService(
    std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters,
    std::shared_ptr<IBaseAnalyticsParametersService> baseAnalyticsParametersService)
    : _analyticsService(std::make_unique<AnalyticsService>(std::move(adapters))),
      _baseAnalyticsParametersService(ClassExtensions::ThrowIfNull(baseAnalyticsParametersService)) {}

void CorvaneAnalyticsService::SetSendingActive(bool isActive) {
  if (_isDisposed) return;
  _analyticsService->SetSendingActive(isActive);
}

void CorvaneAnalyticsService::SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool applyBaseParameters) {
  ClassExtensions::ThrowIfNull(analyticEvent);
  if (_isDisposed) {
    platform::Log::Warning("[CorvaneAnalyticsService] Event '" + analyticEvent->Name() +
                           "' sent after dispose is dropped");
    return;
  }
  if (applyBaseParameters) {
    // Computed in its own statement, since the next line moves analyticEvent into the wrapper that
    // replaces it.
    auto parameters = _baseAnalyticsParametersService->ApplyBaseParameters(analyticEvent);
    analyticEvent = std::make_shared<AnalyticEventWithParameters>(std::move(analyticEvent), std::move(parameters));
  }
  _analyticsService->SendEvent(std::move(analyticEvent));
}

void CorvaneAnalyticsService::Dispose() {
  if (_isDisposed) return;
  // Set before the flush, so an adapter that calls SendEvent while the last events are handed out
  // has its event dropped instead of queued, and a nested Dispose returns at once.
  _isDisposed = true;
  _analyticsService->Dispose();
}

}  // namespace game
