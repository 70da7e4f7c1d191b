/*
 * Checks how DataFolder::Resolve picks the data folder from a flag and the environment, creates
 * it, and reports failure. The choice depends on process-wide state, so ScopedVariable swaps
 * environment variables around a call, and the relative-path test changes the current directory
 * and puts it back. Expected paths lie under a TempFolder, which keeps the cases away from the
 * real home folder.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/base/exceptions.h"
#include "tests/platform/storage/temp_folder.h"

namespace platform::storage {
namespace {

using storage_tests::TempFolder;

// Sets or clears one environment variable for the life of the object, then puts it back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name) {
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // become invalid once the variable changes. An unset variable leaves _old empty, which the
    // destructor tells apart from one set to an empty string.
    if (const char* old = getenv(name)) _old = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }
  // A copy would restore the variable a second time, possibly after a later change.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Held as a bare pointer, so the name must outlive the object; the tests pass string literals.
  const char* _name;
  std::optional<std::string> _old;
};

TEST(DataFolder, ChoosesTheFlagThenXdgDataHomeThenHomeAndCreatesTheFolder) {
  TempFolder root;
  const std::string flag = (root.Path() / "flag").string();
  const std::string xdg = (root.Path() / "xdg").string();
  const std::string home = (root.Path() / "home").string();

  struct Case {
    const char* name;
    std::optional<std::string> flag;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::filesystem::path expected;
  };
  // Each row removes or spoils the source that won before it, so the next one in the order has to
  // take over. The flag is used as it stands, while the variables get a subfolder appended.
  const Case cases[] = {
      {"the flag wins over both variables", flag, xdg, home, root.Path() / "flag"},
      {"XDG_DATA_HOME wins over HOME", std::nullopt, xdg, home, root.Path() / "xdg" / "hideaway"},
      {"an empty XDG_DATA_HOME is ignored", std::nullopt, "", home, root.Path() / "home/.local/share/hideaway"},
      {"a relative XDG_DATA_HOME is ignored", std::nullopt, "relative/data", home,
       root.Path() / "home/.local/share/hideaway"},
      {"HOME alone", std::nullopt, std::nullopt, home, root.Path() / "home/.local/share/hideaway"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both variables are set in each round, even to nothing, so the machine's own values cannot
    // leak in. They are restored at the end of the round.
    ScopedVariable xdgVariable("XDG_DATA_HOME", c.xdg);
    ScopedVariable homeVariable("HOME", c.home);
    const auto flagPath = c.flag ? std::optional<std::filesystem::path>(*c.flag) : std::nullopt;

    const auto resolved = DataFolder::Resolve(flagPath);
    EXPECT_EQ(resolved, c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(resolved));
  }
}

TEST(DataFolder, ARelativeFlagBecomesAbsolute) {
  TempFolder root;
  const auto oldCurrent = std::filesystem::current_path();
  std::filesystem::current_path(root.Path());
  const auto resolved = DataFolder::Resolve(std::filesystem::path("saves/one"));
  // Restored before the expectations, because the current directory is shared by the whole
  // process.
  std::filesystem::current_path(oldCurrent);

  EXPECT_TRUE(resolved.is_absolute());
  // equivalent compares the files themselves, not the spelling, so a symbolic link in the
  // temporary path does no harm. It also needs the folder to exist.
  EXPECT_TRUE(std::filesystem::equivalent(resolved, root.Path() / "saves" / "one"));
}

TEST(DataFolder, NoFlagAndNoUsableVariableIsAnErrorThatPointsAtTheFlag) {
  ScopedVariable xdgVariable("XDG_DATA_HOME", std::nullopt);
  ScopedVariable homeVariable("HOME", std::nullopt);
  try {
    DataFolder::Resolve(std::nullopt);
    FAIL() << "expected an error";
  } catch (const InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
  }
}

TEST(DataFolder, AFolderThatCannotBeCreatedIsAnErrorNamingIt) {
  TempFolder root;
  const auto blocker = root.Path() / "file";
  std::ofstream(blocker) << "x";

  // Two ways to fail: the target is itself a regular file, or its parent is one.
  for (const auto& target : {blocker, blocker / "below"}) {
    SCOPED_TRACE(target.string());
    try {
      DataFolder::Resolve(target);
      FAIL() << "expected an error";
    } catch (const InvalidOperationException& e) {
      EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace platform::storage
