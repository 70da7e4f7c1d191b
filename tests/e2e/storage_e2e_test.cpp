// The saved data of the real binary, run headless twice over one data folder, and over a corrupt
// document. The preference file is read back through the game's own SQLite store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/json/json_text.h"
#include "tests/e2e/binary_run.h"
#include "platform/json/type_tag.h"
#include "platform/storage/sqlite_preference_store.h"

namespace {

namespace fs = std::filesystem;
using platform::json::Json;
using platform::storage::SqlitePreferenceStore;

// Each pair is a record's key in the saved document and the class name inside its type tag. For
// the first pair the full tag becomes "Game.Systems.StorageSystem.LifesData, Hideaway". A record
// added to or dropped from the document needs a change here and in the count of ten below.
const char* const kRecords[][2] = {
    {"player_lifes", "LifesData"},
    {"player_stars", "StarsData"},
    {"player_booster_help_find", "HelpFindBoosterData"},
    {"player_booster_add_time", "AddTimeBoosterData"},
    {"player_booster_projector", "ProjectorBoosterData"},
    {"player_bonus_infinity_lifes", "InfinityLivesBonusData"},
    {"player_stuff", "StuffData"},
    {"preferences_params", "PreferencesData"},
    {"premium_market", "PremiumMarketData"},
    {"player_statistics", "PlayerStatisticsData"},
};

class SavedData : public e2e::BinaryRun {
 protected:
  // The store lives only for this call, so it is gone before the next Run starts the binary over
  // the same file. Call it between runs.
  void Write(const std::string& key, const std::string& value) const {
    SqlitePreferenceStore store(SqlitePreferenceStore::FileIn(dataDir));
    store.SetString(key, value);
  }

  // A failed ASSERT in here leaves only this helper; the calling test goes on with its own checks.
  static void ExpectTenTaggedRecords(const Json& doc) {
    ASSERT_TRUE(doc.is_object());
    // Exactly ten members, together with the ten keys looked up below, also rules out an extra
    // record under an unknown key.
    EXPECT_EQ(doc.size(), 10u);
    for (const auto& [key, record] : kRecords) {
      ASSERT_TRUE(doc.contains(key)) << key;
      ASSERT_TRUE(doc[key].is_object()) << key;
      // The tag has to be the first member in iteration order, not merely present somewhere in the
      // record.
      EXPECT_EQ(doc[key].begin().key(), platform::json::kTypeMember) << key;
      EXPECT_EQ(doc[key][platform::json::kTypeMember], std::string("Game.Systems.StorageSystem.") + record + ", Hideaway");
    }
  }

};

TEST_F(SavedData, TheSecondRunFindsTheDocumentTheFirstSavedWithItsTenTaggedRecords) {
  ASSERT_EQ(Run("--frames 120"), 0);
  EXPECT_NE(Output().find("[StorageSystem>PreferencesSaveLoad] Create new save"), std::string::npos);
  const Json first = platform::json::ParseText(Read("data"), "data");
  ExpectTenTaggedRecords(first);
  EXPECT_EQ(first["player_lifes"]["LivesCount"], 5);
  EXPECT_EQ(first["premium_market"]["ProductIAPs"].size(), 10u);
  EXPECT_EQ(Read("is_first_launch"), "false");

  // Progress made between the runs must come through the second run's load and its save at quit.
  Json played = first;
  // The edit goes into a copy of the whole first document, so the second run loads a complete save
  // in which just these two counts differ.
  played["player_stars"]["StarsCount"] = 7;
  played["player_booster_add_time"]["ItemsCount"] = 4;
  Write("data", platform::json::DumpIndented(played));

  ASSERT_EQ(Run("--frames 120"), 0);
  const std::string output = Output();
  // A fresh save would also pass the check of the ten tags, so the log is used to prove that the
  // second run loaded the document and did not start over.
  EXPECT_EQ(output.find("Create new save"), std::string::npos) << output;
  EXPECT_NE(output.find("[StorageSystem>PreferencesSaveLoad] Load storage from pref: data"), std::string::npos);
  const Json second = platform::json::ParseText(Read("data"), "data");
  ExpectTenTaggedRecords(second);
  EXPECT_EQ(second["player_stars"]["StarsCount"], 7);
  EXPECT_EQ(second["player_booster_add_time"]["ItemsCount"], 4);
  // The test never writes IsEmpty itself, so this checks that the flag agrees with the four items
  // put in above.
  EXPECT_EQ(second["player_booster_add_time"]["IsEmpty"], false);
}

TEST_F(SavedData, ARunOverACorruptDocumentStartsLogsTheErrorAndKeepsTheBadText) {
  // The text breaks off inside a member name, so it cannot be parsed as JSON, though its beginning
  // looks like a real save.
  const std::string bad = "{\"player_lifes\": {\"$type\": \"Game.Systems.StorageSystem.LifesData, Hideaway\", \"Lives";
  Write("data", bad);
  Write("is_first_launch", "false");
  Write("is_gdpr_applied", "true");

  ASSERT_EQ(Run("--frames 120"), 0);
  const std::string output = Output();
  EXPECT_NE(output.find("[StorageSystem>PreferencesSaveLoad] Cannot read the document data"), std::string::npos)
      << output;
  // The unreadable text must survive byte for byte under its own key, while "data" itself holds a
  // complete new document again.
  EXPECT_EQ(Read("data_corrupt"), bad);
  ExpectTenTaggedRecords(platform::json::ParseText(Read("data"), "data"));
}

}  // namespace
