#include "game/services/remote_config/log_remote_config.h"

#include <string>

#include "platform/app/log.h"

namespace game {

namespace {

std::string MessageOf(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

void LogRemoteConfig::LogInitInfo(const std::vector<AdapterInitInfo>& infos) {
  for (const auto& info : infos) {
    platform::Log::Info(std::string(LOG_TAG) + " Init config info " + "\nInit: " + info.AdapterType + ";" +
                        "\nStatus: " + AdapterInitStateName(info.State) + "; " + "\nExceptionMessage: " +
                        (info.Exception ? MessageOf(info.Exception) : std::string()));
  }
}

void LogRemoteConfig::LogExceptions(const std::vector<std::exception_ptr>& exceptions) {
  for (const auto& exception : exceptions) {
    if (!exception) continue;
    // No stack traces in C++ exceptions: the line ends where the trace would be.
    platform::Log::Error(std::string(LOG_TAG) + " " + EXCEPTION_TAG + " \nmessage: " + MessageOf(exception) +
                         ";\nstacktrace: ");
  }
}

}  // namespace game
