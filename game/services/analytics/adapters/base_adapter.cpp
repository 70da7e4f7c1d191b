/*
 * Passes adapter log lines to the log service under the shared tag and the adapter's own; without
 * a log service they are dropped.
 */
#include "game/services/analytics/adapters/base_adapter.h"

#include "game/services/analytics/adapters/adapters_constants.h"

namespace game {

BaseAdapter::BaseAdapter(std::shared_ptr<ILogService> logService) : _logService(std::move(logService)) {}

void BaseAdapter::Log(std::string_view message) {
  if (_logService) _logService->Log(message, AdaptersConstants::SERVICE_LOG_TAG, AdapterLogTag());
}

}  // namespace game
