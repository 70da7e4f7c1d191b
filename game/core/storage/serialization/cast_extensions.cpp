/*
 * Logs one failed conversion of a stored value as a single error line. CastObject calls it when
 * the conversion fails, and again before it falls back to the default.
 */
#include "game/core/storage/serialization/cast_extensions.h"

#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game::storage {

void CastExtensions::LogInvalidCast(const char* attempt, const std::string& typeName, const std::string& defaultText,
                                    const std::string& objectName, const std::string& error) {
  platform::Log::Error(platform::Format("[StorageSystem] {0} InvalidCastException type:{1} default:{2} object:{3} cast:{4}",
                                        attempt, typeName, defaultText, objectName, error));
}

}  // namespace game::storage
