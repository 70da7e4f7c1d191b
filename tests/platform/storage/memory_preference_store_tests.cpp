#include "platform/storage/memory_preference_store.h"

#include <gtest/gtest.h>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "tests/platform/storage/quiet_log.h"

namespace platform::storage {
namespace {

TEST(MemoryPreferenceStore, SeededEntriesReadBackWithoutCountingAsWrites) {
  MemoryPreferenceStore store(MemoryPreferenceStore::Entries{{"data", "not json"}, {"player_level", "4"}});
  EXPECT_EQ(store.GetString("data"), "not json");
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"data", "player_level"}));
  EXPECT_EQ(store.WriteCount(), 0);
}

TEST(MemoryPreferenceStore, CountsEverySetAndDeleteButNoReadAndCountsSavesApart) {
  MemoryPreferenceStore store;
  store.GetString("a");
  store.HasKey("a");
  store.Keys();
  EXPECT_EQ(store.WriteCount(), 0);

  store.SetString("a", "1");
  store.SetString("a", "1");  // the same text again is still a write
  store.DeleteKey("a");
  store.DeleteKey("absent");
  // Two sets and two deletes make 4, so deleting an absent key counts as well.
  EXPECT_EQ(store.WriteCount(), 4);
  EXPECT_EQ(store.SaveCount(), 0);

  store.Save();
  EXPECT_EQ(store.SaveCount(), 1);
  EXPECT_EQ(store.WriteCount(), 4);
}

TEST(MemoryPreferenceStore, FailedWritesAreNotCountedAndWritesWorkAgainWhenSwitchedBackOn) {
  MemoryPreferenceStore store;
  store.SetFailWrites(true);
  // Keeps the expected error off the console while still recording it for the check below.
  storage_tests::QuietLogCapture log;
  EXPECT_THROW(store.SetString("a", "1"), InvalidOperationException);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[PreferenceStore] Cannot write key 'a'"));
  EXPECT_EQ(store.WriteCount(), 0);

  store.SetFailWrites(false);
  store.SetString("a", "1");
  EXPECT_EQ(store.GetString("a"), "1");
  EXPECT_EQ(store.WriteCount(), 1);
  // One entry, so the earlier failed write of the same key left nothing extra behind.
  EXPECT_EQ(store.Snapshot().size(), 1u);
}

TEST(MemoryPreferenceStore, FailingKeysFailAloneWhileOtherKeysStillWrite) {
  MemoryPreferenceStore store(MemoryPreferenceStore::Entries{{"close_params", "{}"}});
  store.SetFailingKeys({"close_params"});
  storage_tests::QuietLogCapture log;
  EXPECT_THROW(store.SetString("close_params", "1"), InvalidOperationException);
  EXPECT_THROW(store.DeleteKey("close_params"), InvalidOperationException);
  store.SetString("data", "{}");
  EXPECT_EQ(store.GetString("close_params"), "{}");
  EXPECT_EQ(store.GetString("data"), "{}");
  EXPECT_EQ(store.WriteCount(), 1);

  store.SetFailingKeys({});
  store.SetString("close_params", "2");
  EXPECT_EQ(store.GetString("close_params"), "2");
}

}  // namespace
}  // namespace platform::storage
