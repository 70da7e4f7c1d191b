/*
 * Checks what is particular to the SQLite store: its file name and table layout, durability,
 * sharing between connections and the errors on opening. Most tests work through the store itself,
 * while QueryText looks at the file over a separate connection and so sees what any other program
 * would. OpenError turns a failed construction into text that can be searched.
 */
#include "platform/storage/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/base/exceptions.h"
#include "tests/platform/storage/temp_folder.h"

namespace platform::storage {
namespace {

using storage_tests::TempFolder;

// Runs one query on a separate connection and returns the first column of the first row.
std::string QueryText(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string result;
  // Read-only, so the helper cannot create a missing file or alter the one under test. Any failure
  // on the way yields an empty string, which then fails the caller's comparison.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      // SQL NULL comes back as a null pointer, which must not be assigned to a string.
      if (text != nullptr) result = text;
    }
    // Has to come before the close, which refuses while a statement is open. The text belongs to
    // the statement, so it was copied above; finalizing a null statement does nothing.
    sqlite3_finalize(statement);
  }
  // Also needed after a failed open, since SQLite usually hands out a handle even then.
  sqlite3_close(db);
  return result;
}

std::string OpenError(const std::filesystem::path& file) {
  try {
    SqlitePreferenceStore store(file);
  } catch (const InvalidOperationException& e) {
    return e.what();
  }
  // Contains none of the fragments the callers search for, so an unexpected success fails their
  // checks.
  return "(no error)";
}

class SqlitePreferenceStoreTest : public testing::Test {
 protected:
  TempFolder folder;
  // Built from folder, so it must be declared after it.
  std::filesystem::path file = SqlitePreferenceStore::FileIn(folder.Path());
};

TEST_F(SqlitePreferenceStoreTest, TheFileIsNamedAfterTheStoreInTheDataFolder) {
  SqlitePreferenceStore store(file);
  EXPECT_EQ(file.filename(), "prefs.sqlite3");
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(SqlitePreferenceStoreTest, TheFileHoldsThePrefsTableInAWalJournal) {
  SqlitePreferenceStore store(file);
  store.SetString("player_level", "2");

  // Tools and later versions read this file directly, so its layout is part of the contract.
  EXPECT_EQ(QueryText(file, "SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  // WAL mode is recorded in the database file, so a new connection reports it too.
  EXPECT_EQ(QueryText(file, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(QueryText(file, "SELECT value FROM prefs WHERE key = 'player_level'"), "2");
}

TEST_F(SqlitePreferenceStoreTest, WritesSurviveClosingAndReopening) {
  {
    SqlitePreferenceStore store(file);
    store.SetString("player_level", "7");
    store.SetString("data", "{\"player_stars\": null}");
    store.SetString("game_options", "{}");
    store.DeleteKey("game_options");
  }
  // The first store was closed at the end of the block above, so these values come from the file.
  SqlitePreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetString("player_level"), "7");
  EXPECT_EQ(reopened.GetString("data"), "{\"player_stars\": null}");
  EXPECT_FALSE(reopened.HasKey("game_options"));
  EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"data", "player_level"}));
}

// EXPECT_EXIT runs the block in a child process and waits for it to end. The parent's store is
// opened only afterwards and finds what the child left on disk.
TEST_F(SqlitePreferenceStoreTest, AWriteThatReturnedSurvivesAProcessThatDiesWithoutClosingTheStore) {
  // The child process writes and then ends at once: no destructor, no Save, no close.
  EXPECT_EXIT(
      {
        SqlitePreferenceStore store(file);
        store.SetString("player_level", "9");
        store.SetString("data", "{}");
        std::_Exit(0);  // ends the process before the store's destructor can close anything
      },
      testing::ExitedWithCode(0), "");

  SqlitePreferenceStore store(file);
  EXPECT_EQ(store.GetString("player_level"), "9");
  EXPECT_EQ(store.GetString("data"), "{}");
}

TEST_F(SqlitePreferenceStoreTest, ASecondStoreOnTheSameFileSeesEveryCommittedWrite) {
  // Both stay open throughout, so a value cached inside either store would show up as a stale
  // read. Writes go in both directions for the same reason.
  SqlitePreferenceStore first(file);
  SqlitePreferenceStore second(file);

  // Reading first proves that a finished read leaves no old snapshot behind.
  EXPECT_EQ(second.GetString("player_level"), "");
  first.SetString("player_level", "1");
  EXPECT_EQ(second.GetString("player_level"), "1");

  second.SetString("player_level", "2");
  EXPECT_EQ(first.GetString("player_level"), "2");

  first.DeleteKey("player_level");
  EXPECT_FALSE(second.HasKey("player_level"));
  EXPECT_TRUE(second.Keys().empty());
}

TEST_F(SqlitePreferenceStoreTest, AFileThatIsNotADatabaseFailsToOpenNamingTheFileAndSqlitesReason) {
  {
    std::ofstream out(file, std::ios::binary);
    // About 11 kB of text, well beyond SQLite's 100-byte header, so the file is judged by its
    // content and not taken for an empty database.
    for (int i = 0; i < 200; ++i) out << "this is a saved game from somewhere else, not a database. ";
  }
  const std::string error = OpenError(file);
  EXPECT_NE(error.find("[PreferenceStore]"), std::string::npos) << error;
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("file is not a database"), std::string::npos) << error;
}

TEST_F(SqlitePreferenceStoreTest, AFileInAFolderThatCannotExistFailsToOpenNamingTheFile) {
  // A regular file where the folder should be: this fails for every user, root included.
  const auto blocker = folder.Path() / "not_a_folder";
  std::ofstream(blocker) << "x";
  const auto inside = blocker / "prefs.sqlite3";

  const std::string error = OpenError(inside);
  EXPECT_NE(error.find(inside.string()), std::string::npos) << error;
  EXPECT_NE(error.find("unable to open database file"), std::string::npos) << error;
}

TEST_F(SqlitePreferenceStoreTest, AStoreKeepsWorkingWhenItsFileStartsEmpty) {
  // Creates a file of zero bytes. SQLite treats that as a new, empty database, so the store has to
  // create its table in it.
  std::ofstream(file, std::ios::binary).flush();
  SqlitePreferenceStore store(file);
  store.SetString("is_first_launch", "true");
  EXPECT_EQ(store.GetString("is_first_launch"), "true");
}

}  // namespace
}  // namespace platform::storage
