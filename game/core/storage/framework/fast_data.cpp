/*
 * Keeps the log call outside the FastData template, so its header includes neither the log nor the
 * format header.
 */
#include "game/core/storage/framework/fast_data.h"

#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game::storage {

void LogUnreadableKey(const std::string& key, const std::string& reason) {
  platform::Log::Error(platform::Format("[StorageSystem] Cannot read {0}: {1}", key, reason));
}

}  // namespace game::storage
