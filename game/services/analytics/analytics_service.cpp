/*
 * Joins the event queue to its sender and gates the sending with _sendingIsActive. Both hold the
 * same EventContainer, so what SendEvent adds is what the loop picks up.
 */
#include "game/services/analytics/analytics_service.h"

namespace game {

AnalyticsService::AnalyticsService(std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters)
    : _eventContainer(std::make_shared<EventContainer>()),
      _analyticsEventSender(std::make_unique<AnalyticsEventSender>(_eventContainer, std::move(adapters))) {}

AnalyticsService::~AnalyticsService() { StopSending(); }

void AnalyticsService::SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent) {
  _eventContainer->AddEvent(std::move(analyticEvent));
  // Needed for each event, because the loop ends once it finds the queue empty.
  if (_sendingIsActive) _analyticsEventSender->StartSending();
}

void AnalyticsService::SetSendingActive(bool isActive) {
  _sendingIsActive = isActive;
  if (isActive) {
    _analyticsEventSender->StartSending();
  } else {
    StopSending();
  }
}

void AnalyticsService::StopSending() {
  // Flushing before the stop leaves the cancelled loop no batch to abandon. It also runs when
  // sending was never switched on.
  _analyticsEventSender->ForcingSendEvents();
  _analyticsEventSender->StopSending();
}

void AnalyticsService::Dispose() { StopSending(); }

}  // namespace game
