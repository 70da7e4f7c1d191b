// Where the binary finds its content: the folder given, else the one beside the executable, and a
// message naming the folder tried when it holds no content.
#include "app/content_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace app {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh tree: "given" and "beside" hold a settings folder and are accepted as
// content, "empty" exists without one, and "missing" is never made.
class ContentFolderTest : public ::testing::Test {
 protected:
  ContentFolderTest() {
    // Clears what an earlier run with the same process id may have left, so "empty" really starts
    // empty.
    fs::remove_all(root);
    fs::create_directories(root / "given" / "settings");
    fs::create_directories(root / "beside" / "settings");
    fs::create_directories(root / "empty");
  }
  ~ContentFolderTest() override {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the whole test run.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // The message of the error Resolve throws, or empty when it does not throw.
  static std::string ErrorOf(const std::optional<fs::path>& given, const fs::path& beside) {
    // Only runtime_error is turned into text; another exception type escapes and fails the calling
    // test. The empty string fails the callers' find checks too.
    try {
      ContentFolder::Resolve(given, beside);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }

  // Member initializers run before the constructor body, so the path is ready there. The process
  // id keeps test processes running at once out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("hideaway-content-folder-" + std::to_string(::getpid()));
};

TEST_F(ContentFolderTest, TheGivenFolderWinsOverTheOneBesideTheBinary) {
  EXPECT_EQ(ContentFolder::Resolve(root / "given", root / "beside"), root / "given");
  EXPECT_EQ(ContentFolder::Resolve(std::nullopt, root / "beside"), root / "beside");
}

TEST_F(ContentFolderTest, ARelativeFolderIsTakenFromTheWorkingFolderAtStartAndMadeAbsolute) {
  const fs::path before = fs::current_path();
  fs::current_path(root);
  const fs::path resolved = ContentFolder::Resolve(fs::path("given"), root / "beside");
  // The working folder belongs to the whole process, so it is put back before the checks and
  // before the fixture deletes root.
  fs::current_path(before);
  EXPECT_TRUE(resolved.is_absolute()) << resolved;
  EXPECT_EQ(resolved, root / "given");
}

TEST_F(ContentFolderTest, AFolderWithoutContentIsNamedInTheError) {
  const std::string given = ErrorOf(root / "empty", root / "beside");
  EXPECT_NE(given.find((root / "empty").string()), std::string::npos) << given;
  EXPECT_NE(given.find("--content-dir"), std::string::npos) << given;

  const std::string beside = ErrorOf(std::nullopt, root / "missing");
  EXPECT_NE(beside.find((root / "missing").string()), std::string::npos) << beside;
  EXPECT_NE(beside.find("pass --content-dir DIR"), std::string::npos) << beside;
}

TEST_F(ContentFolderTest, TheDefaultSitsBesideTheRunningExecutableWhateverArgvZeroSays) {
  // On Linux this link names the running binary itself. The argument below points to another
  // folder, so a result built from it would not match.
  const fs::path executable = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(ContentFolder::BesideExecutable("somewhere/else/hideaway"), executable.parent_path() / "content");
}

}  // namespace
}  // namespace app
