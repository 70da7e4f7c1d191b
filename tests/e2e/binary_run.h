#pragma once
// The real binary run headless, or in a window on a display of its own, over a data folder of the
// test's own: its exit code, its output, the preference file read back through the game's SQLite
// store once it has stopped, and its analytics.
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
  // A wrapper ("strace -o f") goes before the binary.
  int Run(const std::string& flags, const std::string& wrapper = "");
  // The same with "--window" for "--headless", under xvfb-run: a display of its own for this run,
  // whose video driver SDL picks itself. Fails the test when xvfb-run is not installed.
  // Leaks end no window run (see LeaksOfOurCode).
  int RunInWindow(const std::string& flags);
  // The leak reports of the last run that name one of our source files. A window run lists the
  // few blocks the X11 and D-Bus libraries SDL loads keep to the end of the process; those name none.
  std::vector<std::string> LeaksOfOurCode() const;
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
