// Loading the level catalogues from content: the gameplay settings load every regular config they
// list, refuse an empty list, and stop on a bad config naming its file; the heads settings; the
// flat hidden-stuff index.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "game/level/data/game_play_settings.h"
#include "game/core/settings/settings_catalogue.h"
#include "game/level/data/level_regular_settings.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "platform/base/exceptions.h"
#include "platform/content/content_store.h"
#include "platform/json/json_error.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The fields that kCat leaves out are set away from their defaults here (150 seconds instead of
// 300, mirrored instead of not), so a field the loader dropped would show up as a wrong value.
constexpr const char* kFrog = R"({"BaseName": "Pond Frog_2", "id": 3, "name": "level_3",
  "BackgroundKey": "pictures/regular/pond/background", "ItemsKey": "pictures/regular/pond/items",
  "estimatedTime": 150, "IsXReflected": true})";
// Holds just the asset name, id and level name. Loading it shows which defaults stand in for
// absent members, and it serves as the valid first entry when another config is meant to fail.
constexpr const char* kCat = R"({"BaseName": "Meadow Cat", "id": 1, "name": "level_1"})";

// Gives each test a content folder of its own on disk. A test writes JSON files under content
// keys, loads a settings catalogue over the folder, and checks either the settings that come back
// or the error that stops the load.
class ContentFolder : public ::testing::Test {
 protected:
  // The process id and the test name together keep tests that run at the same time out of each
  // other's folders. Whatever an earlier run left under the same name is removed first, because a
  // leftover settings file would change what the missing-file test sees.
  ContentFolder()
      : root(fs::temp_directory_path() / ("hideaway-level-data-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(root);
    fs::create_directories(root / "settings");
  }
  ~ContentFolder() override { fs::remove_all(root); }

  // The key is the path below the root without its extension, as the settings list it. Parent
  // folders are created first because an output stream does not create them.
  void Write(const std::string& key, const std::string& text) {
    fs::create_directories((root / (key + ".json")).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // text is on disk before any load starts.
    std::ofstream(root / (key + ".json")) << text;
  }
  // Builds a new store and catalogue on every call, so a test can rewrite a file and load again
  // without going through the earlier objects. The returned pointer keeps the settings alive after
  // the temporary catalogue is gone.
  std::shared_ptr<GamePlaySettings> LoadGamePlay() {
    return SettingsCatalogue::Load(std::make_shared<platform::content::ContentStore>(root))->Get<GamePlaySettings>();
  }
  // The error a bad config gives, with the list naming that one config after a good one.
  platform::json::JsonError ConfigError(const std::string& config) {
    // With a good config first in the list, the error's source shows that the load names the file
    // that failed and not simply the first one.
    Write("levels/regular/01_cat", kCat);
    Write("levels/regular/02_bad", config);
    Write("settings/gameplay", R"({"allLevels": ["levels/regular/01_cat", "levels/regular/02_bad"]})");
    try {
      LoadGamePlay();
    } catch (const platform::json::JsonError& e) {
      return e;
    }
    // Reached only when the load went through. FAIL cannot be used in a function that returns a
    // value, so the failure is recorded and an empty error goes back for the caller's checks to
    // run on.
    ADD_FAILURE() << "no error for " << config;
    return platform::json::JsonError("", "", "");
  }

  fs::path root;
};

TEST_F(ContentFolder, TheListedConfigsLoadInOrderWithTheirKeys) {
  Write("levels/regular/01_cat", kCat);
  Write("levels/regular/03_frog", kFrog);
  // The list runs against both the file names and the ids, so the order checked below can come
  // only from the list.
  Write("settings/gameplay", R"({"allLevels": ["levels/regular/03_frog", "levels/regular/01_cat"]})");
  const auto settings = LoadGamePlay();
  ASSERT_EQ(settings->allLevels.size(), 2u);
  // Level numbers are positions in the list counted from 1, not ids: number 1 gives the frog,
  // whose id is 3.
  const LevelConfigWrapper& frog = settings->GetLevelByLevelNumber(1);
  EXPECT_EQ(frog.key, "levels/regular/03_frog");
  EXPECT_EQ(frog.Value.BaseName, "Pond Frog_2");
  EXPECT_EQ(frog.Value.id, 3);
  // Built from the name field, the lower-cased animal and the suffix: "level_3", then "_frog",
  // then "_2".
  EXPECT_EQ(frog.Value.LevelName(), "level_3_frog_2");
  EXPECT_EQ(frog.Value.BackgroundKey, "pictures/regular/pond/background");
  EXPECT_EQ(frog.Value.ItemsKey, "pictures/regular/pond/items");
  EXPECT_EQ(frog.Value.estimatedTime, 150);
  EXPECT_TRUE(frog.Value.IsXReflected);
  const LevelConfigWrapper& cat = settings->GetLevelByLevelNumber(2);
  EXPECT_EQ(cat.key, "levels/regular/01_cat");
  EXPECT_EQ(cat.Value.estimatedTime, 300);  // absent: the code default
  EXPECT_FALSE(cat.Value.IsXReflected);
  // Two levels are listed, so 3 is the first number past the end. It throws and does not wrap
  // round to the first level.
  EXPECT_THROW(settings->GetLevelByLevelNumber(3), std::out_of_range);
}

TEST_F(ContentFolder, AGamePlayFileWithNoLevelsIsRefused) {
  // An empty list and a file that never mentions the list must give the same error.
  for (const char* text : {R"({"allLevels": []})", R"({"RedZoneTime": 20})"}) {
    Write("settings/gameplay", text);
    try {
      LoadGamePlay();
      ADD_FAILURE() << "no error for " << text;
    } catch (const platform::InvalidOperationException& e) {
      // A reverse search from position 0 can match only at the very start, so the message has to
      // begin with this text and may go on freely after it.
      EXPECT_EQ(std::string(e.what()).rfind("[GamePlaySettings] allLevels is empty: content/settings/gameplay.json", 0),
                0u)
          << e.what();
    }
  }
}

TEST_F(ContentFolder, NoGamePlayFileLeavesTheCodeDefaults) {
  // A missing file is not an error, unlike a file that is there but lists no levels: the load
  // succeeds with an empty list.
  EXPECT_TRUE(LoadGamePlay()->allLevels.empty());
}

TEST_F(ContentFolder, ABadConfigStopsTheLoadNamingItsFilePathAndReason) {
  struct Case {
    const char* config;
    const char* path;
    const char* reason;  // a part of the reason
  };
  // An unknown member is reported at the object that holds it, a bad value at its own field. The
  // asset name is checked more strictly here than when a config answers for its names: "Forest
  // Fox" would play as a cat there but is refused on load, and so are a trailing blank and an
  // absent name, which both leave no animal.
  const Case cases[] = {
      {R"({"BaseName": "Meadow Cat", "estimatedTme": 100})", "/", "estimatedTme"},
      {R"({"BaseName": "Meadow Cat", "estimatedTime": 0})", "/estimatedTime", "above 0"},
      {R"({"BaseName": "Meadow Cat", "estimatedTime": -30})", "/estimatedTime", "-30"},
      {R"({"BaseName": "Meadow Cat", "estimatedTime": "long"})", "/estimatedTime", "integer"},
      {R"({"BaseName": "Forest Fox"})", "/BaseName", "\"fox\""},
      {R"({"BaseName": "Pond Frog "})", "/BaseName", "not one of"},
      {R"({"name": "level_2"})", "/BaseName", "not one of"},
      {R"({"BaseName": "Meadow Cat", "IsXReflected": 1})", "/IsXReflected", "boolean"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    const platform::json::JsonError e = ConfigError(c.config);
    // The source is the content key with "content/" in front and ".json" behind, not the temporary
    // folder's real path.
    EXPECT_EQ(e.Source(), "content/levels/regular/02_bad.json");
    EXPECT_EQ(e.Path(), c.path);
    EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
  }
}

TEST_F(ContentFolder, AMissingConfigFileStopsTheLoadNamingIt) {
  // The list itself is valid. A config it names must exist, whereas the settings file may be
  // absent.
  Write("settings/gameplay", R"({"allLevels": ["levels/regular/09_nowhere"]})");
  try {
    LoadGamePlay();
    FAIL() << "no error";
  } catch (const platform::json::JsonError& e) {
    EXPECT_EQ(e.Source(), "content/levels/regular/09_nowhere.json");
  }
}

TEST_F(ContentFolder, HeadsSettingsReadEachAnimalAndRefuseUnknownMembers) {
  Write("settings/level_regular", R"({"frogHeads": {"head_1": "sprites/heads/frog_1", "head_2": "sprites/heads/frog_2"}})");
  auto catalogue = SettingsCatalogue::Load(std::make_shared<platform::content::ContentStore>(root));
  const auto heads = catalogue->Get<LevelRegularSettings>();
  EXPECT_EQ(heads->frogHeads.head_1, "sprites/heads/frog_1");
  EXPECT_EQ(heads->frogHeads.head_2, "sprites/heads/frog_2");
  // An animal the file does not mention keeps empty heads and raises no error.
  EXPECT_EQ(heads->catHeads.head_1, "");

  // The first member is valid, so the unknown "head_3" alone must cause the refusal.
  Write("settings/level_regular", R"({"catHeads": {"head_1": "a", "head_3": "b"}})");
  // Loading stands outside the try block, so an error here would fail the test: the bad file has
  // to be reported by the Get call below.
  catalogue = SettingsCatalogue::Load(std::make_shared<platform::content::ContentStore>(root));
  try {
    catalogue->Get<LevelRegularSettings>();
    FAIL() << "no error";
  } catch (const platform::json::JsonError& e) {
    EXPECT_EQ(e.Source(), "content/settings/level_regular.json");
    EXPECT_EQ(e.Path(), "/catHeads");
    EXPECT_NE(e.Reason().find("head_3"), std::string::npos);
  }
}

// Runs over the game's real content folder, so a renamed or deleted head sprite fails here.
TEST(ShippedLevelData, EveryHeadOfTheSixAnimalsIsADrawnSprite) {
  auto content = std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR);
  const auto heads = SettingsCatalogue::Load(content)->Get<LevelRegularSettings>();
  for (const LevelTypeHeads* animal : {&heads->catHeads, &heads->rabbitHeads, &heads->frogHeads, &heads->birdHeads,
                                       &heads->mouseHeads, &heads->sheepHeads}) {
    for (const std::string& key : {animal->head_1, animal->head_2}) {
      EXPECT_TRUE(content->Resolve(key, {".svg", ".png"}).has_value()) << "no sprite for \"" << key << "\"";
    }
  }
}

// This table mirrors the shipped level files and has to change together with them.
TEST(ShippedLevelData, TheGamePlaySettingsPlayTheSixRegularLevelsInOrder) {
  struct Expected {
    const char* key;
    const char* levelName;
    int32_t estimatedTime;
    bool isXReflected;
  };
  const Expected expected[] = {
      {"levels/regular/01_meadow_cat", "level_1_cat", 180, false},
      {"levels/regular/02_burrow_rabbit", "level_2_rabbit", 150, false},
      {"levels/regular/03_pond_frog", "level_3_frog_2", 150, false},
      {"levels/regular/04_orchard_bird", "level_4_bird", 180, false},
      {"levels/regular/05_pantry_mouse", "level_5_mouse_night", 150, false},
      {"levels/regular/06_hillside_sheep", "level_6_sheep", 120, true},
  };
  auto content = std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR);
  const auto settings = SettingsCatalogue::Load(content)->Get<GamePlaySettings>();
  // Stops the test on a different count, since the loop below pairs the two lists by index and a
  // number past the loaded list would throw.
  ASSERT_EQ(settings->allLevels.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    // The index counts from 0 and the level number from 1: index 2 asks for level 3, the pond
    // frog, whose id must also be 3.
    const LevelConfigWrapper& level = settings->GetLevelByLevelNumber(static_cast<int>(i) + 1);
    SCOPED_TRACE(level.key);
    EXPECT_EQ(level.key, expected[i].key);
    EXPECT_EQ(level.Value.id, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(level.Value.LevelName(), expected[i].levelName);
    EXPECT_EQ(level.Value.estimatedTime, expected[i].estimatedTime);
    EXPECT_EQ(level.Value.IsXReflected, expected[i].isXReflected);
    // Checks only that the file is there; what it holds is not read.
    EXPECT_TRUE(content->Exists(level.Value.BackgroundKey, {".json"})) << level.Value.BackgroundKey;
    EXPECT_TRUE(content->Exists(level.Value.ItemsKey, {".json"})) << level.Value.ItemsKey;
  }
}

TEST(SearchStuffLevelIndex, EntriesOfEarlierRoomsComeFirst) {
  SearchStuffSettings settings;
  // The flat index is the sum of the counts of earlier rooms plus the entry within the room. Room
  // 2, entry 1 gives 4 + 5 + 1 = 10; room 1, entry 4 gives 4 + 4 = 8, the last index before room 2
  // starts at 9.
  settings.roomLevelCounts = {4, 5, 3};
  EXPECT_EQ(settings.GetLevelIndex(2, 1), 10);
  EXPECT_EQ(settings.GetLevelIndex(0, 0), 0);
  EXPECT_EQ(settings.GetLevelIndex(1, 4), 8);
  // A room past the list counts every room's entries before it.
  EXPECT_EQ(settings.GetLevelIndex(5, 0), 12);
}

}  // namespace
}  // namespace game
