/*
 * Builds the wrapper and rejects a null original, which Name and IsForcedSend would otherwise
 * dereference.
 */
#include "game/services/analytics/analytic_event_with_parameters.h"

#include "game/core/class_extensions.h"

namespace game {

AnalyticEventWithParameters::AnalyticEventWithParameters(std::shared_ptr<IAnalyticEvent> original,
                                                         AnalyticParameters parameters)
    : _original(std::move(original)), _parameters(std::move(parameters)) {
  // Tests the member because the argument has been moved from.
  ClassExtensions::ThrowIfNull(_original);
}

}  // namespace game
