/*
 * Pairs an event with its rewritten parameters, refusing a null original because the name and
 * forced flag are read through it.
 */
#include "game/services/analytics/analytic_event_with_parameters.h"

#include "platform/base/exceptions.h"

namespace game {

AnalyticEventWithParameters::AnalyticEventWithParameters(std::shared_ptr<IAnalyticEvent> original,
                                                         AnalyticParameters parameters)
    : _original(std::move(original)), _parameters(std::move(parameters)) {
  // Tests the member, since the constructor argument has already been moved from.
  if (!_original) throw platform::ArgumentNullException("original");
}

}  // namespace game
