// The document "data" through the game's storage services: written on a first launch, read back and
// written again unchanged, repaired for an old player, and never lost to a bad text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/storage/data_keys.h"
#include "platform/app/log.h"
#include "platform/json/json_text.h"
#include "tests/game/core/storage/storage_world.h"

namespace game::testing_storage {
namespace {

using platform::LogLevel;
using platform::storage::MemoryPreferenceStore;

// Whole log texts, compared exactly: their presence and order show which of creating, loading and
// saving took place.
constexpr const char* kCreate = "[StorageSystem>PreferencesSaveLoad] Create new save";
constexpr const char* kLoad = "[StorageSystem>PreferencesSaveLoad] Load storage from pref: data";
constexpr const char* kSave = "[StorageSystem>PreferencesSaveLoad] Save storage to pref";

// Keeps the storage lines in log order and drops the rest. The first prefix has no closing
// bracket, so it takes both [StorageSystem] and [StorageSystem>PreferencesSaveLoad].
std::vector<std::string> StorageLines(const platform::LogCapture& log) {
  std::vector<std::string> lines;
  for (const auto& line : log.Lines()) {
    if (line.text.starts_with("[StorageSystem") || line.text.starts_with("[Stuff]")) lines.push_back(line.text);
  }
  return lines;
}

TEST(Document, AFirstLaunchWritesEveryRecordWithItsStartValueInTableOrder) {
  StorageWorld world;
  platform::LogCapture log;
  world.Start();

  // A load follows the creation and a single save comes last, so the records are filled in memory
  // and written together.
  EXPECT_EQ(StorageLines(log), (std::vector<std::string>{kCreate, kLoad, kSave}));
  EXPECT_EQ(world.Data(), FixtureText("first_launch_data.json"));
  EXPECT_EQ(world.store->SaveCount(), 1);
  // The flag is the focus handler's to write; it is still absent and reads true.
  EXPECT_FALSE(world.store->HasKey("is_first_launch"));
  EXPECT_TRUE(world.service->GameFastData()->IsFirstLaunch());
}

TEST(Document, StartValuesComeFromTheSettings) {
  StorageWorld world;
  // Settings are changed before Start(), which is when records take their start values. The
  // numbers differ from the usual 5 lives, 2 help-find and 1 add-time items, so a default cannot
  // pass for them.
  world.lives->AddLivesCountOnStart = 9;
  world.boosters->HelpFindBoosterSettings.HelpsCountOnStart = 0;
  world.boosters->AddTimeBoosterSettings.AddTimeCountOnStart = 7;
  world.boosters->ProjectorBoosterSettings.ProjectorCountOnStart = 8;
  world.audio->EnableSoundOnStart = false;
  world.audio->EnableMusicOnStart = true;
  world.searchStuff->allLevels.resize(2);
  world.products->Products = {{"x", ProductType::Consumable}};
  world.Start();

  auto& s = world.Storage();
  EXPECT_EQ(s.Lives().GetData()->LivesCount(), 9);
  EXPECT_EQ(s.HelpFindBooster().GetData()->ItemsCount(), 0);
  EXPECT_TRUE(s.HelpFindBooster().GetData()->IsEmpty());
  EXPECT_EQ(s.AddTimeBooster().GetData()->ItemsCount(), 7);
  EXPECT_EQ(s.ProjectorBooster().GetData()->ItemsCount(), 8);
  EXPECT_FALSE(s.Preferences().GetData()->Sound);
  EXPECT_TRUE(s.Preferences().GetData()->Music);
  EXPECT_EQ(s.Stuff().GetData()->levelsCompleted, (std::vector<int32_t>{0, 0}));
  ASSERT_EQ(s.PremiumMarket().GetData()->ProductIAPs.size(), 1u);
  EXPECT_EQ(s.PremiumMarket().GetData()->ProductIAPs[0]->Key, "x");
  // The empty flag is written into the document, not just answered in memory.
  EXPECT_NE(world.Data().find("\"IsEmpty\": true"), std::string::npos);
}

TEST(Document, APlayedDocumentReadsBackAndIsWrittenAgainByteForByte) {
  StorageWorld world({{"data", FixtureText("played_data.json")}});
  platform::LogCapture log;
  world.Start();

  // Nothing to seed, repair, purge or fit: loading does not write.
  EXPECT_EQ(StorageLines(log), (std::vector<std::string>{kLoad}));
  EXPECT_EQ(world.store->WriteCount(), 0);

  auto& s = world.Storage();
  EXPECT_EQ(s.Lives().GetData()->LivesCount(), 3);
  EXPECT_FLOAT_EQ(s.Lives().GetData()->remainingTime, 431.25f);
  // An exact comparison works because this value is a float: between 2^30 and 2^31 floats lie 128
  // apart, and 1723456768 is 128 * 13464506.
  EXPECT_EQ(s.InfinityLivesBonus().GetData()->remainingTime, 1723456768.0f);
  EXPECT_EQ(s.PremiumMarket().GetData()->Sales.at(0)->ProductId, "newbie_set_bundle");
  EXPECT_EQ(s.PlayerStatistics().GetData()->ADSRewardedHelpFindBoostersInDay, 1);

  world.service->Save();
  // Member order, unknown members as plain trees, "$type" first, float texts: all as they were.
  EXPECT_EQ(world.Data(), FixtureText("played_data.json"));
}

TEST(Document, RecordsAreLiveObjectsThatTheNextSaveWrites) {
  StorageWorld world;
  world.Start();
  // The record is changed in place through this pointer, with no SetData() call. Save() writes
  // whatever the record holds at that moment.
  auto lives = world.Storage().Lives().GetData();
  EXPECT_EQ(lives, world.Storage().Lives().GetData());  // the same object on every get
  lives->SetLivesCount(2);
  lives->remainingTime = 17.5f;
  world.Storage().PremiumMarket().GetData()->ProductIAPs[1]->IAPCount = 4;
  world.service->Save();

  // Only the text passes to the second world, so the values checked there must have come through
  // it.
  StorageWorld next({{"data", world.Data()}});
  next.Start();
  EXPECT_EQ(next.Storage().Lives().GetData()->LivesCount(), 2);
  EXPECT_EQ(next.Storage().Lives().GetData()->remainingTime, 17.5f);
  EXPECT_EQ(next.Storage().PremiumMarket().GetData()->ProductIAPs[1]->IAPCount, 4);
}

TEST(Document, AnOldPlayersDocumentIsRepairedPurgedFittedAndSavedOnce) {
  // game_options is a key of its own beside the document, and the start is expected to remove it.
  StorageWorld world({{"data", FixtureText("old_player_data.json")}, {"game_options", "{\"music\":1}"}});
  world.store->SetString("is_first_launch", "false");
  platform::LogCapture log;
  world.Start();

  // Repairing, purging and fitting the level list share one save at the end; a save for each would
  // show as more lines here and in SaveCount().
  EXPECT_EQ(StorageLines(log), (std::vector<std::string>{kLoad, "[Stuff] Array Changed on 2", kSave}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Stuff] Array Changed on 2"));
  EXPECT_EQ(world.Data(), FixtureText("old_player_data_repaired.json"));
  EXPECT_FALSE(world.store->HasKey("game_options"));
  EXPECT_EQ(world.store->SaveCount(), 1);
  EXPECT_FALSE(world.store->HasKey("data_corrupt"));
}

TEST(Document, LivesAndTheTwoHudBoostersAreFilledWhenMissingLikeTheOtherRecords) {
  // One record is present, untagged, with 4 stars; the others are absent. It keeps its value while
  // lives start at 5, help-find at 2 and add-time at 1.
  StorageWorld world({{"data", R"({"player_stars": {"StarsCount": 4}})"}, {"is_first_launch", "false"}});
  world.Start();
  auto& s = world.Storage();
  ASSERT_NE(s.Lives().GetData(), nullptr);
  EXPECT_EQ(s.Lives().GetData()->LivesCount(), 5);
  ASSERT_NE(s.HelpFindBooster().GetData(), nullptr);
  EXPECT_EQ(s.HelpFindBooster().GetData()->ItemsCount(), 2);
  ASSERT_NE(s.AddTimeBooster().GetData(), nullptr);
  EXPECT_EQ(s.AddTimeBooster().GetData()->ItemsCount(), 1);
  EXPECT_EQ(s.Stars().GetData()->StarsCount(), 4);
  // No member may be left as null once the gaps are filled.
  EXPECT_EQ(world.Data().find("null"), std::string::npos);
}

TEST(Document, ALongerSavedListThanTheCatalogueIsKeptAndNotSavedForThat) {
  StorageWorld world({{"data", FixtureText("played_data.json")}});
  // The saved list has 5 entries and the catalogue now 4. Cutting the list would lose the progress
  // of a level, so it stays at 5, with an error in the log and no save.
  world.searchStuff->allLevels.resize(4);
  platform::LogCapture log;
  world.Start();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Stuff] Array Decreased!"));
  EXPECT_EQ(world.Storage().Stuff().GetData()->levelsCompleted.size(), 5u);
  EXPECT_EQ(world.store->SaveCount(), 0);
}

TEST(Document, AFirstRunThatEndedWithoutLosingFocusKeepsItsProgress) {
  // The first run saved its document but was killed before focus loss wrote "is_first_launch".
  StorageWorld first;
  first.Start();
  first.Storage().Stars().GetData()->SetStarsCount(6);
  first.Storage().Lives().GetData()->SetLivesCount(1);
  first.Storage().Stuff().GetData()->levelsCompleted[0] = 1;
  first.service->Save();
  ASSERT_FALSE(first.store->HasKey("is_first_launch"));

  // The document goes over without is_first_launch, so the flag still reads true. The flag alone
  // must not lead to a new save, or the 6 stars would be lost here.
  StorageWorld second({{"data", first.Data()}});
  platform::LogCapture log;
  second.Start();
  EXPECT_TRUE(second.service->GameFastData()->IsFirstLaunch());
  EXPECT_FALSE(log.Contains(kCreate));
  EXPECT_EQ(second.Storage().Stars().GetData()->StarsCount(), 6);
  EXPECT_EQ(second.Storage().Lives().GetData()->LivesCount(), 1);
  EXPECT_EQ(second.Storage().Stuff().GetData()->levelsCompleted[0], 1);
  EXPECT_EQ(second.store->WriteCount(), 0);
}

struct CorruptCase {
  const char* name;
  const char* text;
};

class CorruptDocument : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptDocument, StartsANewSaveAndKeepsTheBadTextUnderTheBackupKey) {
  const std::string text = GetParam().text;
  // With is_first_launch at false, the new save comes from the unusable text and not from a first
  // launch.
  StorageWorld world({{"data", text}, {"is_first_launch", "false"}, {"player_level", "12"}});
  platform::LogCapture log;
  ASSERT_NO_THROW(world.Start());

  const auto errors = log.Texts(LogLevel::Error);
  // ASSERT ends the test here, since errors[0] below would not exist in an empty list.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("[StorageSystem>PreferencesSaveLoad] Cannot read the document data (")) << errors[0];
  EXPECT_NE(errors[0].find("its text is kept under data_corrupt"), std::string::npos);
  EXPECT_EQ(world.store->GetString("data_corrupt"), text);
  EXPECT_EQ(world.Data(), FixtureText("first_launch_data.json"));
  EXPECT_EQ(StorageLines(log).back(), kSave);
  EXPECT_TRUE(log.Contains(kCreate));
  // Single keys are not part of the document and keep their values.
  EXPECT_EQ(world.store->GetString("player_level"), "12");
}

// Some texts are not JSON at all, while the array, number, text and null parse but are no object
// at the top. A repeated member is refused as well, instead of letting one of its values win.
INSTANTIATE_TEST_SUITE_P(Texts, CorruptDocument,
                         ::testing::Values(CorruptCase{"NotJson", "not json"},
                                           CorruptCase{"Truncated", "{\"player_lifes\": {\"LivesCount\": 3"},
                                           CorruptCase{"AnArray", "[1, 2]"}, CorruptCase{"ANumber", "42"},
                                           CorruptCase{"AText", "\"data\""}, CorruptCase{"Null", "null"},
                                           CorruptCase{"Empty", ""},
                                           CorruptCase{"DuplicateMember", "{\"a\": 1, \"a\": 2}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Document, ARecordThatCannotBeReadStartsAgainAndTheDocumentIsKeptFirst) {
  std::string text = FixtureText("played_data.json");
  const std::string good = "\"StarsCount\": 17";
  // Stars get a text where an integer belongs. If the fixture no longer held this member, find()
  // would return npos and replace() would throw, so the test cannot go on with an unchanged text.
  text.replace(text.find(good), good.size(), "\"StarsCount\": \"seventeen\"");
  const std::string lifes = "\"player_lifes\": {";
  const size_t at = text.find(lifes);
  // The first closing brace ends the record only as long as it holds no nested object. The whole
  // record becomes the array [3], a different kind of damage from that of the stars.
  const size_t end = text.find('}', at);
  text.replace(at, end - at + 1, "\"player_lifes\": [3]");
  StorageWorld world({{"data", text}});
  platform::LogCapture log;
  world.Start();

  EXPECT_TRUE(log.Contains(LogLevel::Error, "[StorageSystem] Cannot read player_stars: StarsCount: the text \"seventeen\" is not an integer"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[StorageSystem] First InvalidCastException type:Game.Systems.StorageSystem.LifesData default: object:json-array"));
  // Both names come in one warning, as there is a single backup of the whole text.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "player_lifes, player_stars"));
  EXPECT_EQ(world.store->GetString("data_corrupt"), text);
  EXPECT_EQ(world.Storage().Stars().GetData()->StarsCount(), 0);
  EXPECT_EQ(world.Storage().Lives().GetData()->LivesCount(), 5);
  // Every record that could be read is untouched.
  EXPECT_EQ(world.Storage().AddTimeBooster().GetData()->ItemsCount(), 6);
  EXPECT_EQ(world.Storage().PremiumMarket().GetData()->IAPWhale, 3);
  EXPECT_EQ(world.store->SaveCount(), 1);
}

TEST(Document, ASiblingRecordTypeIsNotReadAsAnother) {
  // A help-find record in the map is no add-time record: the add-time slot reads it as missing.
  storage::Database db;
  // Both booster types count items, but the slot asks for its own type: it reads null and logs the
  // type it found.
  db.Set("slot", std::make_shared<storage::HelpFindBoosterData>(3, 0));
  platform::LogCapture log;
  storage::StorageData<std::shared_ptr<storage::AddTimeBoosterData>> slot(db, "slot", nullptr);
  EXPECT_EQ(slot.GetData(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "object:Game.Systems.StorageSystem.HelpFindBoosterData"));
}

TEST(Document, ASlotOverAnAbsentKeyPutsANullAtTheEndAndEverySetRaises) {
  storage::Database db;
  db.Set<int32_t>("first", 1);
  // Building the slot adds the missing key with null as its value, so the key has its place in the
  // document before any record exists.
  storage::StorageData<std::shared_ptr<storage::StarsData>> stars(db, "stars", nullptr);
  ASSERT_EQ(db.Data().Size(), 2u);
  EXPECT_EQ(db.Data().Entries()[1].first, "stars");
  EXPECT_TRUE(storage::IsNothing(db.Data().Entries()[1].second));
  int raised = 0;
  auto c = stars.OnChanged.Subscribe([&] { ++raised; });
  auto record = std::make_shared<storage::StarsData>(3);
  stars.SetData(record);
  // The same pointer again: the event is raised even though nothing changed, hence the count of 2.
  stars.SetData(record);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(stars.GetData(), record);
  EXPECT_EQ(db.Data().Entries()[1].first, "stars");  // replaced in place
}

}  // namespace
}  // namespace game::testing_storage
