/*
 * Stores each line in a bounded history, prints it to stderr when the console settings allow, and
 * hands it to the registered sinks. All of this state sits in one process-wide object, read and
 * written under its mutex. Write copies the sinks while it holds the lock and calls them after
 * releasing it, so a sink may itself log, add or remove sinks without a deadlock. LogCapture is
 * one such sink: it appends to its own shared block, and its queries scan that block.
 */
#include "platform/app/log.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace platform {

namespace {
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 0;
  LogLevel consoleLevel = LogLevel::Info;
  bool consoleEnabled = true;
  std::deque<LogLine> recent;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogLine line{level, std::string(text)};
  std::vector<Sink> sinks;
  {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.recent.push_back(line);
    // One line comes in per call, so dropping one keeps the limit: the 51st line pushes out the
    // first.
    if (s.recent.size() > kRecentLines) s.recent.pop_front();
    if (s.consoleEnabled && level >= s.consoleLevel) {
      std::fprintf(stderr, "%s: %s\n", LogLevelName(level), line.text.c_str());
    }
    // The map is ordered by id and ids only grow, so sinks run in the order they were added. A
    // sink removed by another thread after this copy still receives this line.
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  for (auto& sink : sinks) sink(line);
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

void Log::SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().consoleEnabled = enabled;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  const int id = ++State().nextId;
  State().sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  State().sinks.erase(id);
}

std::vector<LogLine> Log::RecentLines() {
  std::lock_guard lock(State().mutex);
  return {State().recent.begin(), State().recent.end()};
}

LogCapture::LogCapture() {
  _sink = Log::AddSink([shared = _shared](const LogLine& line) {
    std::lock_guard lock(shared->mutex);
    shared->lines.push_back(line);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::lock_guard lock(_shared->mutex);
  std::vector<std::string> out;
  for (const auto& l : _shared->lines) {
    if (l.level == level) out.push_back(l.text);
  }
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(_shared->mutex);
  return std::any_of(_shared->lines.begin(), _shared->lines.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}

// Counts lines, not occurrences: "a a" adds one for "a". An empty fragment matches every line.
size_t LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(_shared->mutex);
  return static_cast<size_t>(std::count_if(_shared->lines.begin(), _shared->lines.end(), [&](const LogLine& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(_shared->mutex);
  _shared->lines.clear();
}

}  // namespace platform
