/*
 * Turns the A/B service's added and removed notices into analytics events. It subscribes in the
 * constructor and stays subscribed until Dispose, which the destructor also calls. The handlers
 * keep no state: each notice becomes one event straight away.
 */
#include "game/services/ab_tests/ab_tests_event_sender.h"

#include "game/core/class_extensions.h"
#include "game/services/analytics/ab_group_analytic_event.h"
#include "platform/base/bind_weak.h"

namespace game {

ABTestsEventSender::ABTestsEventSender(std::shared_ptr<IAnalyticsService> analyticsService,
                                       std::shared_ptr<ABTestsService> abTestsService)
    : _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _abTestsService(ClassExtensions::ThrowIfNull(abTestsService)) {
  // The returned connection is kept because Unsubscribe needs it in Dispose.
  _added = _abTestsService->OnAdded.Subscribe(platform::BindWeak(this, &ABTestsEventSender::SendAddInfo));
  _removed = _abTestsService->OnRemoved.Subscribe(platform::BindWeak(this, &ABTestsEventSender::SendRemoveInfo));
  _subscribed = true;
}

ABTestsEventSender::~ABTestsEventSender() { Dispose(); }

void ABTestsEventSender::Dispose() {
  // Dispose may run twice, once by an explicit call and once from the destructor; the flag makes
  // the second call do nothing.
  if (!_subscribed) return;
  _subscribed = false;
  _abTestsService->OnAdded.Unsubscribe(_added);
  _abTestsService->OnRemoved.Unsubscribe(_removed);
}

void ABTestsEventSender::SendAddInfo(const std::string& test) {
  _analyticsService->SendEvent(std::make_shared<ABGroupAnalyticEvent>("add", test), true);
}

void ABTestsEventSender::SendRemoveInfo(const std::string& test) {
  _analyticsService->SendEvent(std::make_shared<ABGroupAnalyticEvent>("remove", test), true);
}

}  // namespace game
