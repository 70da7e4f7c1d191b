#pragma once
// The real binary run headless over a data folder of the test's own: its exit code, its output, the
// preference file read back through the game's SQLite store once it has stopped, and its analytics.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/json.h"

namespace e2e {

class BinaryRun : public ::testing::Test {
 protected:
  BinaryRun();
  ~BinaryRun() override;

  // The flags after "--headless --offline --data-dir <dir>"; the exit code, -1 when it did not exit.
  int Run(const std::string& flags);
  std::string Output() const;
  // The store is opened only while the game is not running, as a tool next to it would.
  std::string Read(const std::string& key) const;
  // Every analytics line of the runs so far, parsed: {"name": ..., "params": {...}}.
  std::vector<platform::json::Json> AnalyticsLines() const;
  std::vector<platform::json::Json> AnalyticsLines(const std::string& name) const;
  static std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

  std::filesystem::path dataDir;
};

}  // namespace e2e
