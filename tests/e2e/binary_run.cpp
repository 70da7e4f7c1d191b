/*
 * Runs the game binary through the shell and reads back what it left in a data folder named after
 * the process and the test. Each run overwrites out.log, while nothing here clears the saved
 * preferences or the analytics between runs, so a second run in one test continues from the first.
 * The readers open their files anew on each call and are meant for use after a run has returned.
 */
#include "tests/e2e/binary_run.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <unistd.h>

#include "tests/support/headless_game.h"
#include "platform/storage/sqlite_preference_store.h"

namespace e2e {

namespace fs = std::filesystem;

BinaryRun::BinaryRun()
    : dataDir(fs::temp_directory_path() / ("hideaway-e2e-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
  // The folder must be ready when this constructor ends: derived fixtures such as LivesRun copy
  // content into it from their member initializers, before any SetUp.
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
}

BinaryRun::~BinaryRun() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the whole test process.
  fs::remove_all(dataDir, ignored);
}

int BinaryRun::Run(const std::string& flags, const std::string& wrapper) {
  // flags and wrapper reach the shell as written, so callers put paths in them through Quoted.
  const std::string command = (wrapper.empty() ? "" : wrapper + " ") + std::string(HIDEAWAY_BINARY) + " --headless --offline --data-dir " + Quoted(dataDir) +
                              " " + flags + " > " + Quoted(dataDir / "out.log") + " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int BinaryRun::RunInWindow(const std::string& flags) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
    // ADD_FAILURE records the failure without leaving the function, hence the return after it.
    ADD_FAILURE() << "xvfb-run is missing, so no window can open here: scripts/install-deps installs xvfb and xauth";
    return -1;
  }
  // Options already set are kept in front: "a=1" becomes "a=1:exitcode=0", and an unset variable
  // gives just "exitcode=0".
  const std::string command =
      "env -u SDL_VIDEODRIVER LSAN_OPTIONS=\"${LSAN_OPTIONS:+$LSAN_OPTIONS:}exitcode=0\" xvfb-run -a " +
      std::string(HIDEAWAY_BINARY) + " --window --offline --data-dir " + Quoted(dataDir) + " " + flags + " > " +
      Quoted(dataDir / "out.log") + " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> BinaryRun::LeaksOfOurCode() const {
  // A report is a block of stack frames after its "leak of" line, up to the next blank line.
  static const std::regex ourSource(R"((^|[ /(])(app|game|platform|tests)/[^ :]+\.(cpp|h):)");
  std::vector<std::string> ours;
  const std::string output = Output();
  for (size_t at = output.find(" leak of "); at != std::string::npos; at = output.find(" leak of ", at + 1)) {
    // When no newline comes before the match, npos + 1 wraps to 0, the start of the output.
    const size_t start = output.rfind('\n', at) + 1;
    // The last block may have no blank line after it; npos is then cut to the output's size.
    const size_t end = std::min(output.find("\n\n", at), output.size());
    std::string block = output.substr(start, end - start);
    if (std::regex_search(block, ourSource)) ours.push_back(std::move(block));
  }
  return ours;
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
  return testing_support::ReadJsonLines(dataDir / "analytics.jsonl");
}

std::vector<platform::json::Json> BinaryRun::AnalyticsLines(const std::string& name) const {
  std::vector<platform::json::Json> named;
  for (auto& line : AnalyticsLines()) {
    // A line without a name counts as "". Moving is fine because the vector belongs to this loop,
    // and the file's order is kept.
    if (line.value("name", "") == name) named.push_back(std::move(line));
  }
  return named;
}

}  // namespace e2e
