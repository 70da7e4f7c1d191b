#pragma once
// The engine log. Game lines begin with their component's tag: "[GameManager] ...".
//
//   platform::Log::Info("[AdSystem] SDK initialisation starts");
//   platform::Log::Warning(platform::Format("[GameManager] Try to set state: {0}, ...", name));
//
// Lines go to every sink (stderr by default). Tests capture them with LogCapture. The last
// kRecentLines lines are kept for crash reports. Main thread and workers may both log.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static constexpr size_t kRecentLines = 50;
  using Sink = std::function<void(const LogLine&)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Lines below this level are not printed to stderr; sinks, captures and the recent lines still get them.
  static void SetConsoleLevel(LogLevel level);
  static void SetConsoleEnabled(bool enabled);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  static std::vector<LogLine> RecentLines();
};

// Records every line written while it lives. Not thread-safe to read while workers log.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _shared->lines; }
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  void Clear();

 private:
  // Shared with the sink: a worker may still run a copy of the sink after this capture is gone.
  struct Shared {
    std::mutex mutex;
    std::vector<LogLine> lines;
  };
  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
  int _sink = 0;
};

}  // namespace platform
