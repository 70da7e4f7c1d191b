#pragma once
// LogRemoteConfig: the remote configuration's log lines.
#include <exception>
#include <vector>

#include "game/services/remote_config/i_remote_config_adapter.h"

namespace game {

struct LogRemoteConfig {
  static constexpr const char* LOG_TAG = "[CorvaneRemoteConfig]";
  static constexpr const char* EXCEPTION_TAG = "[EXCEPTION]";

  // One error line per captured exception; an empty list logs nothing.
  static void LogExceptions(const std::vector<std::exception_ptr>& exceptions);
  // One common-level "Init config info" line per adapter of a start-up attempt.
  static void LogInitInfo(const std::vector<AdapterInitInfo>& infos);
};

}  // namespace game
