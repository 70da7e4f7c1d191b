#pragma once
// AnalyticsService: the front of the reusable analytics package: a queue (EventContainer) and its send loop
// (AnalyticsEventSender) over one list of adapters.
//
//   AnalyticsService service(adapters);
//   service.SendEvent(e);               // queued; sent only while sending is active
//   service.SetSendingActive(true);     // the loop starts: first event now, then one per frame
//   service.Dispose();                  // every queued event handed out at once, then the loop stops
//
// Switching sending off does the same as Dispose (flush, then stop) but later events still queue.
// Destruction stops sending too. Main thread only.
#include <memory>
#include <vector>

#include "game/services/analytics/analytics_event_sender.h"
#include "game/services/analytics/event_container.h"

namespace game {

class AnalyticsService {
 public:
  explicit AnalyticsService(std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters);
  ~AnalyticsService();
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent);
  void SetSendingActive(bool isActive);
  bool SendingIsActive() const { return _sendingIsActive; }
  void StopSending();
  void Dispose();

  const EventContainer& Events() const { return *_eventContainer; }
  const AnalyticsEventSender& Sender() const { return *_analyticsEventSender; }

 private:
  std::shared_ptr<EventContainer> _eventContainer;
  std::unique_ptr<AnalyticsEventSender> _analyticsEventSender;
  bool _sendingIsActive = false;
};

}  // namespace game
