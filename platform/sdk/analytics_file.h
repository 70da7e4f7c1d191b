#pragma once
// AnalyticsFile: the `analytics.jsonl` every simulated analytics SDK appends to, one JSON object a line:
//
//   {"ts":"2026-01-05T10:21:07.412Z","run":"<uuid>","seq":17,"sdk":"product_analytics","name":"level_start",
//    "params":{"level_number":1,"level_name":"level_1_cat"}}
//
// `seq` counts the lines of this run from 1 across all SDKs sharing the file. Each line is flushed to the
// OS at once; Sync() also asks the OS to put it on disk. Parameters keep their order; floats are written
// in their shortest round-trip form with a decimal point ("1.0", "0.1"), so a reader still sees a float;
// a float that is not finite is written as null. The file is opened on the first line, so a run that
// reports nothing leaves no file. A file that cannot be opened is logged once and the lines are dropped.
// Main thread only.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/event_value.h"

namespace platform::sdk {

class AnalyticsFile {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  AnalyticsFile(std::filesystem::path path, std::string runId);

  // `paramsJson` is a JSON object's text (see the two writers below).
  void Append(std::string_view sdk, std::string_view name, std::string_view paramsJson);
  void Sync();
  int64_t LastSequence() const { return _sequence; }
  const std::filesystem::path& Path() const { return _path; }

  static std::string ParametersJson(const EventParameters& parameters);
  static std::string StringMapJson(const std::map<std::string, std::string>& values);

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  bool EnsureOpen();

  std::filesystem::path _path;
  std::string _runId;
  std::unique_ptr<std::FILE, FileCloser> _file;
  int64_t _sequence = 0;
  bool _openFailed = false;
};

}  // namespace platform::sdk
