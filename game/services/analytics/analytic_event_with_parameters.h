#pragma once
// AnalyticEventWithParameters: an event whose parameters were rewritten before queueing (the base
// parameters). Events read their parameters by value, so the rewritten map travels in this wrapper, which
// keeps the original event for type tests:
//
//   if (const auto* e = AnalyticEventAs<IProductAnalyticsEvent>(*analyticEvent)) ...   // sees through it
//
// Name and forced flag are the original's; Parameters() is the rewritten map.
#include <memory>

#include "game/services/analytics/analytic_event.h"

namespace game {

class AnalyticEventWithParameters final : public IAnalyticEvent {
 public:
  AnalyticEventWithParameters(std::shared_ptr<IAnalyticEvent> original, AnalyticParameters parameters);

  std::string Name() const override { return _original->Name(); }
  bool IsForcedSend() const override { return _original->IsForcedSend(); }
  AnalyticParameters Parameters() const override { return _parameters; }
  const std::shared_ptr<IAnalyticEvent>& Original() const { return _original; }

 private:
  std::shared_ptr<IAnalyticEvent> _original;
  AnalyticParameters _parameters;
};

// The event as T, looking through any AnalyticEventWithParameters; null when it is not a T.
template <typename T>
const T* AnalyticEventAs(const IAnalyticEvent& analyticEvent) {
  if (const auto* as = dynamic_cast<const T*>(&analyticEvent)) return as;
  if (const auto* wrapper = dynamic_cast<const AnalyticEventWithParameters*>(&analyticEvent)) {
    return AnalyticEventAs<T>(*wrapper->Original());
  }
  return nullptr;
}

}  // namespace game
