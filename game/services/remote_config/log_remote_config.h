#pragma once
// LogRemoteConfig: the remote configuration's log lines.
#include <exception>
#include <vector>

namespace game {

struct LogRemoteConfig {
  static constexpr const char* LOG_TAG = "[CorvaneRemoteConfig]";
  static constexpr const char* EXCEPTION_TAG = "[EXCEPTION]";

  // One error line per captured exception; an empty list logs nothing.
  static void LogExceptions(const std::vector<std::exception_ptr>& exceptions);
};

}  // namespace game
