#pragma once
// AnalyticsEventSender: the send loop. It takes the whole queue as a batch, hands one event per frame to
// every adapter (in binding order), yields once more after the batch, and repeats until the queue is found
// empty; then it ends. The first event of a batch is handed out inside the call that started the loop.
//
//   sender.StartSending();       // no-op while a loop runs: later events join the next batch
//   sender.ForcingSendEvents();  // hands out, at once, what is left of the running batch, then the queue
//   sender.StopSending();        // cancels the loop; it also ends at quit (bound to the quit token)
//
// IsSending() is true exactly while a loop runs (its cancellation source is present). An adapter that
// throws, whatever it throws, is logged with its name and the next adapter still gets the event; the
// loop and a forced flush go on. The loop holds a weak handle to the sender,
// and the sender's destruction cancels it, so the loop never outlives its sender.
#include <deque>
#include <memory>
#include <vector>

#include "game/services/analytics/event_container.h"
#include "game/services/analytics/i_analytics_adapter.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/ref.h"

namespace game {

class AnalyticsEventSender final : public platform::Trackable {
 public:
  AnalyticsEventSender(std::shared_ptr<EventContainer> eventContainer,
                       std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters);
  ~AnalyticsEventSender() override;
  AnalyticsEventSender(const AnalyticsEventSender&) = delete;
  AnalyticsEventSender& operator=(const AnalyticsEventSender&) = delete;

  void StartSending();
  void StopSending();
  void ForcingSendEvents();
  void SendEventToAllAdapters(const std::shared_ptr<IAnalyticEvent>& analyticEvent);

  bool IsSending() const { return _cancellationToken != nullptr; }
  size_t PendingBatchCount() const { return _batch.size(); }

 private:
  using Source = platform::async::CancellationTokenSource;
  static platform::async::Task<void> SendingProcess(platform::Ref<AnalyticsEventSender> self,
                                                    std::shared_ptr<Source> source);
  // Forgets the source only if it is still the loop's own: a newer loop keeps its source.
  void EndLoop(const std::shared_ptr<Source>& source);

  std::shared_ptr<EventContainer> _eventContainer;
  std::vector<std::shared_ptr<IAnalyticsAdapter>> _adapters;
  std::shared_ptr<Source> _cancellationToken;
  // The batch being handed out; kept here, not in the loop, so a forced flush can still hand it out.
  std::deque<std::shared_ptr<IAnalyticEvent>> _batch;
};

}  // namespace game
