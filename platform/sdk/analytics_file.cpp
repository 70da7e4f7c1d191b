/*
 * Writes analytics events as one JSON object per line, appended to a file that is opened on the
 * first event. Callers turn their parameters into JSON text with ParametersJson or StringMapJson
 * and pass it to Append, which wraps it with a time, run id and sequence number. Each line is
 * flushed at once, while Sync also forces the data to disk. If the file cannot be opened, events
 * are dropped for the life of the object.
 */
#include "platform/sdk/analytics_file.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

#include "platform/app/log.h"

namespace platform::sdk {

namespace {

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendJsonFloat(std::string& out, float v) {
  // JSON has no notation for NaN or infinity.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[64];
  // Gives the shortest text that reads back as the same float, whatever the locale. It writes no
  // terminator, so the length comes from res.ptr. 3 becomes "3.0" below, while 0.1 and 1e+20 stay
  // as they are.
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  out += text;
  // A whole float written as "3" would read back as an integer; the point keeps its kind.
  if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

// Visitor for a parameter's variant value; the overload picked by the stored type decides the JSON
// form. It holds a reference, so the string must outlive it.
struct ValueWriter {
  std::string& out;
  void operator()(int32_t v) const { out += std::to_string(v); }
  void operator()(int64_t v) const { out += std::to_string(v); }
  void operator()(float v) const { AppendJsonFloat(out, v); }
  void operator()(bool v) const { out += v ? "true" : "false"; }
  void operator()(const std::string& v) const { AppendJsonString(out, v); }
};

std::string UtcStamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Milliseconds and seconds come from the same clock reading, so they belong together: 1500 ms
  // after the epoch ends in 01.500Z.
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
  return buf;
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path path, std::string runId)
    : _path(std::move(path)), _runId(std::move(runId)) {}

bool AnalyticsFile::EnsureOpen() {
  if (_file) return true;
  // One failure is final, so the error is logged once and not for every event.
  if (_openFailed) return false;
  std::error_code ec;
  // The error code is not examined: if the directory is missing, the open below fails and reports
  // it.
  if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
  _file.reset(std::fopen(_path.c_str(), "a"));
  if (!_file) {
    _openFailed = true;
    platform::Log::Error("[AnalyticsFile] Cannot open " + _path.string() + ": " + std::strerror(errno) +
                         "; analytics lines of this run are dropped");
    return false;
  }
  return true;
}

// paramsJson goes in as it is, so it must be a complete JSON value without raw line breaks; the
// other texts are escaped here. The sequence number rises only once the file is open.
void AnalyticsFile::Append(std::string_view sdk, std::string_view name, std::string_view paramsJson) {
  if (!EnsureOpen()) return;
  ++_sequence;
  std::string line;
  line.reserve(96 + name.size() + paramsJson.size());
  line += "{\"ts\":";
  AppendJsonString(line, UtcStamp());
  line += ",\"run\":";
  AppendJsonString(line, _runId);
  line += ",\"seq\":";
  line += std::to_string(_sequence);
  line += ",\"sdk\":";
  AppendJsonString(line, sdk);
  line += ",\"name\":";
  AppendJsonString(line, name);
  line += ",\"params\":";
  line += paramsJson;
  line += "}\n";
  std::fwrite(line.data(), 1, line.size(), _file.get());
  std::fflush(_file.get());
}

void AnalyticsFile::Sync() {
  if (!_file) return;
  // Moves bytes from the stdio buffer to the system first, since fsync only covers what the system
  // already has.
  std::fflush(_file.get());
  ::fsync(::fileno(_file.get()));
}

// An integer 3 and a float 1 under the keys a and b give {"a":3,"b":1.0}; no parameters give {}.
std::string AnalyticsFile::ParametersJson(const EventParameters& parameters) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : parameters) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, key);
    out += ':';
    std::visit(ValueWriter{out}, value);
  }
  out += '}';
  return out;
}

// Keys come out in sorted order and values stay strings, so "5" is written with its quotes.
std::string AnalyticsFile::StringMapJson(const std::map<std::string, std::string>& values) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, key);
    out += ':';
    AppendJsonString(out, value);
  }
  out += '}';
  return out;
}

}  // namespace platform::sdk
