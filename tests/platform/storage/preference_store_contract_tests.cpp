// One suite over every IPreferenceStore: the game must not be able to tell the memory store used in
// tests from the SQLite file used by players.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/storage/memory_preference_store.h"
#include "platform/storage/sqlite_preference_store.h"
#include "tests/platform/storage/quiet_log.h"
#include "tests/platform/storage/temp_folder.h"

namespace platform::storage {
namespace {

using storage_tests::TempFolder;

// A store under test and a way to make its next writes fail as a broken disk would.
struct StoreUnderTest {
  std::unique_ptr<IPreferenceStore> store;
  // May point into store, so it must not be called once store is gone.
  std::function<void()> breakWrites;
};

// ASSERT_EQ returns from the function it stands in, so this has to return void. A failure here
// marks the test as failed but does not stop the caller from running its next statement.
void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

StoreUnderTest MakeMemory(const std::filesystem::path&) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  // Taken before the move below, which leaves the local pointer null. The object itself stays
  // where it is, so the address remains good inside the returned struct.
  auto* raw = store.get();
  return {std::move(store), [raw] { raw->SetFailWrites(true); }};
}

StoreUnderTest MakeSqlite(const std::filesystem::path& folder) {
  const auto file = SqlitePreferenceStore::FileIn(folder);
  // A trigger added by another connection is the closest thing to a disk refusing a write: the
  // store's own statements stay valid and SQLite reports the failure through them.
  return {std::make_unique<SqlitePreferenceStore>(file), [file] {
            // The lambda runs long after MakeSqlite has returned, so it holds its own copy of the
            // path. Triggers are stored in the database file, which is why they still act on the
            // store's connection after this one is closed.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            Exec(db, "CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
            Exec(db, "CREATE TRIGGER no_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
            // A trigger fires per affected row, so a delete is refused only if the key exists.
            // Deleting an absent key would still succeed here.
            Exec(db, "CREATE TRIGGER no_delete BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
            sqlite3_close(db);
          }};
}

struct StoreKind {
  const char* name;
  // A plain function pointer, so each test can build a new store in its own folder from the same
  // parameter.
  StoreUnderTest (*make)(const std::filesystem::path& folder);
};

// GoogleTest finds this by argument lookup and prints the name in its messages; without it the
// parameter would show up as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class PreferenceStoreContract : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    _subject = GetParam().make(_folder.Path());
    // A shortcut for the test bodies; _subject keeps the ownership.
    store = _subject.store.get();
  }
  void BreakWrites() { _subject.breakWrites(); }

  IPreferenceStore* store = nullptr;

 private:
  // Must stay above _subject. Members are destroyed in reverse order, so the store closes its file
  // while the folder object is still alive.
  TempFolder _folder;
  StoreUnderTest _subject;
};

TEST_P(PreferenceStoreContract, AnAbsentKeyReadsAsEmptyAndIsNotPresent) {
  EXPECT_FALSE(store->HasKey("player_level"));
  EXPECT_EQ(store->GetString("player_level"), "");
  EXPECT_TRUE(store->Keys().empty());
}

TEST_P(PreferenceStoreContract, AValueReadsBackAsWrittenAndASecondSetReplacesIt) {
  store->SetString("player_level", "3");
  EXPECT_TRUE(store->HasKey("player_level"));
  EXPECT_EQ(store->GetString("player_level"), "3");

  store->SetString("player_level", "4");
  EXPECT_EQ(store->GetString("player_level"), "4");
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"player_level"});
}

TEST_P(PreferenceStoreContract, AnEmptyValueIsStillAPresentKey) {
  // The empty string is also what an absent key reads as, so only HasKey can tell the two apart.
  store->SetString("close_params", "");
  EXPECT_TRUE(store->HasKey("close_params"));
  EXPECT_EQ(store->GetString("close_params"), "");
}

TEST_P(PreferenceStoreContract, DeleteRemovesOnlyThatKeyAndDeletingAnAbsentKeyIsHarmless) {
  store->SetString("game_options", "{}");
  store->SetString("data", "{}");
  store->DeleteKey("game_options");
  store->DeleteKey("never_written");

  EXPECT_FALSE(store->HasKey("game_options"));
  EXPECT_EQ(store->GetString("game_options"), "");
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"data"});
}

TEST_P(PreferenceStoreContract, KeysAreListedInByteOrder) {
  // Inserted out of order on purpose. By first byte the order is B (42 hex), _ (5F), a (61), b
  // (62), then C3 for the accented letter; ab follows a because the shorter string sorts first. A
  // locale-aware or case-blind order would fail.
  for (const char* key : {"b", "a", "B", "ab", "\xC3\xA9", "_"}) store->SetString(key, "1");
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"B", "_", "a", "ab", "b", "\xC3\xA9"}));
}

TEST_P(PreferenceStoreContract, SaveKeepsEveryValue) {
  store->SetString("a", "1");
  store->Save();
  store->SetString("b", "2");
  store->Save();
  EXPECT_EQ(store->GetString("a"), "1");
  EXPECT_EQ(store->GetString("b"), "2");
}

TEST_P(PreferenceStoreContract, KeysAndValuesThatLookLikeSqlOrQuotingAreStoredVerbatim) {
  const std::string texts[] = {
      "'",
      "\"",
      "it's \"quoted\"",
      "'); DROP TABLE prefs; --",
      "x' OR '1'='1",
      "?1 :key @value $v",
      "100% _wild_ [chars]",
      "line one\nline two\ttab\r",
      "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xE2\x9C\x93",  // Cyrillic and a check mark
      std::string("nul\0inside", 10),
      "  padded  ",
      "{\"$type\": \"Game.Systems.StorageSystem.LifesData, Hideaway\", \"LivesCount\": 5}",
  };
  // Each text serves as key and as part of its value, so both paths are tested. All are written
  // before the first is read, which would reveal two keys that collide, for instance by being cut
  // at the NUL.
  for (const auto& text : texts) store->SetString(text, "value:" + text);

  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(store->HasKey(text));
    EXPECT_EQ(store->GetString(text), "value:" + text);
  }
  EXPECT_EQ(store->Keys().size(), std::size(texts));
  // The store still works after all of that: nothing was run as SQL.
  store->SetString("after", "ok");
  EXPECT_EQ(store->GetString("after"), "ok");
}

TEST_P(PreferenceStoreContract, ALargeValueReadsBackWhole) {
  // 1 << 20 is 1,048,576 bytes. The differing first and last characters mark the ends, so a
  // shifted or shortened value cannot look right.
  std::string document(1 << 20, 'x');
  document.front() = '{';
  document.back() = '}';
  store->SetString("data", document);
  EXPECT_EQ(store->GetString("data"), document);
}

TEST_P(PreferenceStoreContract, AFailedWriteThrowsAndLogsTheKeyButNeverTheValue) {
  // Written while writes still work, so that the later set replaces an existing row and the later
  // delete has a row to remove.
  store->SetString("player_level", "old value");
  BreakWrites();
  storage_tests::QuietLogCapture log;

  EXPECT_THROW(store->SetString("player_level", "secret-new-value"), InvalidOperationException);
  EXPECT_THROW(store->SetString("fresh_key", "secret-fresh-value"), InvalidOperationException);
  EXPECT_THROW(store->DeleteKey("player_level"), InvalidOperationException);

  EXPECT_TRUE(log.Contains(LogLevel::Error, "[PreferenceStore]"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'player_level'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'fresh_key'"));
  // Both rejected values contain this word, so one search covers the two of them.
  EXPECT_FALSE(log.Contains("secret"));
  // A failed write changed nothing.
  EXPECT_EQ(store->GetString("player_level"), "old value");
  EXPECT_FALSE(store->HasKey("fresh_key"));
}

TEST_P(PreferenceStoreContract, TheExceptionOfAFailedWriteNamesTheKeyButNotTheValue) {
  BreakWrites();
  storage_tests::QuietLogCapture log;
  try {
    store->SetString("sessions_count", "secret-value");
    FAIL() << "the write should have failed";
  } catch (const InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("'sessions_count'"), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
  }
}

// Runs each test above once per store kind. The last argument turns the kind's name into the test
// name suffix, so names must be unique and made of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(EveryStore, PreferenceStoreContract,
                         testing::Values(StoreKind{"Memory", &MakeMemory}, StoreKind{"Sqlite", &MakeSqlite}),
                         [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::storage
