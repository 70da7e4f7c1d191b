#pragma once
// ILogService: a log line that starts with one or more tags, each as "[Tag] ", then the message.
//
//   logService->Log("Adapter initialized", "SDKIntegrator", "Ads");
//       // info line: "[SDKIntegrator] [Ads] Adapter initialized"
//   logService->Log("Fetch failed", LogType::Warning, "RemoteConfig");
//
// Common writes an info line, Warning a warning, Error an error, Assertion writes nothing. Any other
// LogType value is a programming error (std::out_of_range naming "logType").
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class LogType : int32_t { Common = 0, Warning = 1, Error = 2, Assertion = 3 };

class ILogService {
 public:
  virtual ~ILogService() = default;

  template <typename... Tags>
    requires(std::convertible_to<const Tags&, std::string_view> && ...)
  void Log(std::string_view message, const Tags&... tags) {
    Write(message, LogType::Common, {std::string(std::string_view(tags))...});
  }

  template <typename... Tags>
    requires(std::convertible_to<const Tags&, std::string_view> && ...)
  void Log(std::string_view message, LogType logType, const Tags&... tags) {
    Write(message, logType, {std::string(std::string_view(tags))...});
  }

  virtual void Write(std::string_view message, LogType logType, const std::vector<std::string>& tags) = 0;
};

// Writes to the engine log (platform::Log).
class EngineLogService final : public ILogService {
 public:
  void Write(std::string_view message, LogType logType, const std::vector<std::string>& tags) override;

  static std::string Compose(std::string_view message, const std::vector<std::string>& tags);
};

}  // namespace game
