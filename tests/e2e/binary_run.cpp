#include "tests/e2e/binary_run.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/json/json_text.h"
#include "platform/storage/sqlite_preference_store.h"

namespace e2e {

namespace fs = std::filesystem;

BinaryRun::BinaryRun()
    : dataDir(fs::temp_directory_path() / ("hideaway-e2e-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
}

BinaryRun::~BinaryRun() {
  std::error_code ignored;
  fs::remove_all(dataDir, ignored);
}

int BinaryRun::Run(const std::string& flags) {
  const std::string command = std::string(HIDEAWAY_BINARY) + " --headless --offline --data-dir " + Quoted(dataDir) +
                              " " + flags + " > " + Quoted(dataDir / "out.log") + " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string BinaryRun::Output() const {
  std::ifstream in(dataDir / "out.log");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string BinaryRun::Read(const std::string& key) const {
  platform::storage::SqlitePreferenceStore store(platform::storage::SqlitePreferenceStore::FileIn(dataDir));
  return store.GetString(key);
}

std::vector<platform::json::Json> BinaryRun::AnalyticsLines() const {
  std::vector<platform::json::Json> lines;
  std::ifstream in(dataDir / "analytics.jsonl");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty()) lines.push_back(platform::json::ParseText(line, "analytics.jsonl"));
  }
  return lines;
}

std::vector<platform::json::Json> BinaryRun::AnalyticsLines(const std::string& name) const {
  std::vector<platform::json::Json> named;
  for (auto& line : AnalyticsLines()) {
    if (line.value("name", "") == name) named.push_back(std::move(line));
  }
  return named;
}

}  // namespace e2e
