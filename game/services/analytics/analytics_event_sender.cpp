/*
 * Hands queued events to the adapters, either one per frame from a coroutine or all at once in a
 * forced flush. Both paths draw on the same batch and queue and deliver through
 * SendEventToAllAdapters. The stored cancellation source marks a running loop: StartSending sets
 * it, and StopSending or the loop's own end clears it.
 */
#include "game/services/analytics/analytics_event_sender.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/async/frame.h"
#include "platform/async/runtime.h"
#include "platform/base/exceptions.h"

namespace game {

namespace {
std::string AdapterName(const IAnalyticsAdapter& adapter) {
  const char* mangled = typeid(adapter).name();
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : mangled;
  // The demangled name is a malloc buffer owned by the caller, so it is freed only after being
  // copied into text; freeing null after a failure is harmless.
  std::free(name);
  return text;
}

void LogFailure(const IAnalyticsAdapter& adapter, const IAnalyticEvent& analyticEvent, const std::string& reason) {
  platform::Log::Error("[AnalyticsEventSender] " + AdapterName(adapter) + " failed to send '" + analyticEvent.Name() +
                       "': " + reason);
}
}  // namespace

AnalyticsEventSender::AnalyticsEventSender(std::shared_ptr<EventContainer> eventContainer,
                                           std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters)
    : _eventContainer(ClassExtensions::ThrowIfNull(eventContainer)), _adapters(std::move(adapters)) {}

AnalyticsEventSender::~AnalyticsEventSender() { StopSending(); }

void AnalyticsEventSender::StartSending() {
  if (_cancellationToken) return;
  _cancellationToken = std::make_shared<Source>(Source::CreateLinked({platform::async::QuitToken()}));
  // The source is stored before this call because the loop runs inside it up to its first wait.
  // With an empty queue the loop ends right here, and EndLoop must find the source to clear it.
  SendingProcess(platform::Ref<AnalyticsEventSender>(this), _cancellationToken).Forget();
}

void AnalyticsEventSender::StopSending() {
  // Forgotten before the cancel: the cancel resumes the loop at once, and the loop's own exit must find
  // no source left to stop.
  auto source = std::move(_cancellationToken);
  _cancellationToken.reset();
  if (!source) return;
  source->Cancel();
  source->Dispose();
}

void AnalyticsEventSender::EndLoop(const std::shared_ptr<Source>& source) {
  if (_cancellationToken == source) StopSending();
}

void AnalyticsEventSender::ForcingSendEvents() {
  // The batch goes before the queue to keep arrival order: with B and C left in the batch and D
  // queued, adapters get B, C, D. Both are emptied before the first send, so a running loop cannot
  // send these events again.
  std::vector<std::shared_ptr<IAnalyticEvent>> events(_batch.begin(), _batch.end());
  _batch.clear();
  for (auto& queued : _eventContainer->GetAndClearReadyEvents()) events.push_back(std::move(queued));
  for (const auto& analyticEvent : events) SendEventToAllAdapters(analyticEvent);
}

void AnalyticsEventSender::SendEventToAllAdapters(const std::shared_ptr<IAnalyticEvent>& analyticEvent) {
  for (const auto& adapter : _adapters) {
    if (!adapter) continue;
    // An SDK may throw anything; one failing adapter must neither stop the loop nor cost the others
    // the event.
    try {
      adapter->SendEvent(analyticEvent);
    } catch (const std::exception& e) {
      LogFailure(*adapter, *analyticEvent, e.what());
    } catch (...) {
      LogFailure(*adapter, *analyticEvent, "an exception of unknown type");
    }
  }
}

platform::async::Task<void> AnalyticsEventSender::SendingProcess(platform::Ref<AnalyticsEventSender> self,
                                                                 std::shared_ptr<Source> source) {
  const auto token = source->Token();
  try {
    while (!token.IsCancellationRequested() && (!self->_batch.empty() || !self->_eventContainer->IsEmpty())) {
      if (self->_batch.empty()) {
        for (auto& e : self->_eventContainer->GetAndClearReadyEvents()) self->_batch.push_back(std::move(e));
      }
      while (!self->_batch.empty() && !token.IsCancellationRequested()) {
        auto analyticEvent = std::move(self->_batch.front());
        // Removed before sending, so a forced flush made from inside an adapter does not repeat
        // this event.
        self->_batch.pop_front();
        self->SendEventToAllAdapters(analyticEvent);
        co_await platform::async::NextFrame(token);
        // The sender may be destroyed while the loop waits, so the weak handle is tested before
        // members are touched again.
        if (!self) co_return;
      }
      // For A and B queued at the start, A goes out in frame 0, B in frame 1, this wait begins in
      // frame 2 and the queue is looked at again in frame 3.
      co_await platform::async::NextFrame(token);
      if (!self) co_return;
    }
  } catch (const platform::OperationCanceledException&) {
    // Stopped or quitting: what is left of the batch stays for the forced flush.
  }
  // Also reached after a cancellation; StopSending has by then cleared the source, so EndLoop
  // finds no match and leaves the state alone.
  if (self) self->EndLoop(source);
}

}  // namespace game
