/*
 * Joins tags and message into one line and passes it to the engine log at the level the log type
 * selects.
 */
#include "game/core/log_service.h"

#include <stdexcept>

#include "platform/app/log.h"

namespace game {

std::string EngineLogService::Compose(std::string_view message, const std::vector<std::string>& tags) {
  std::string line;
  for (const auto& tag : tags) {
    line += '[';
    line += tag;
    line += "] ";
  }
  // With no tags the line is just the message.
  line += message;
  return line;
}

void EngineLogService::Write(std::string_view message, LogType logType, const std::vector<std::string>& tags) {
  switch (logType) {
    case LogType::Common: platform::Log::Info(Compose(message, tags)); return;
    case LogType::Warning: platform::Log::Warning(Compose(message, tags)); return;
    case LogType::Error: platform::Log::Error(Compose(message, tags)); return;
    case LogType::Assertion: return;
  }
  // Reached only by a value cast from outside the enum, as every named case returns.
  throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'logType')");
}

}  // namespace game
