// The settings catalogue the saved records take their start values from: every file under
// content/settings/ parsed at start, typed objects read once, rooms giving the hidden-stuff levels,
// and bad files stopping with the file, the path and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <unistd.h>

#include "game/level/data/game_play_settings.h"
#include "game/core/settings/settings_catalogue.h"
#include "game/economy/boosters/boosters_settings.h"
#include "game/economy/lives/lives_settings.h"
#include "game/economy/market/market_products_settings.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "platform/json/json_error.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Gives a test its own content tree on disk. The folder name joins the process id and the test
// name, so tests run in parallel processes do not write into each other's files.
class ContentFolder : public ::testing::Test {
 protected:
  ContentFolder()
      : root(fs::temp_directory_path() / ("hideaway-settings-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Files left by a run that never reached the destructor would show up as extra keys, so the
    // folder is emptied first.
    fs::remove_all(root);
    fs::create_directories(root / "settings");
    fs::create_directories(root / "rooms");
  }
  ~ContentFolder() override { fs::remove_all(root); }

  // The key is the path below the root without ".json". Parent folders are made on demand, which
  // lets a test write "settings/nested/extra" directly.
  void Write(const std::string& key, const std::string& text) {
    fs::create_directories((root / (key + ".json")).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before a later Load reads it.
    std::ofstream(root / (key + ".json")) << text;
  }
  // Settings files have to be written before this call, because it parses them.
  std::shared_ptr<SettingsCatalogue> Load() {
    return SettingsCatalogue::Load(std::make_shared<platform::content::ContentStore>(root));
  }

  fs::path root;
};

TEST_F(ContentFolder, EveryFileIsListedAndATypeWithoutAFileGetsItsDefaults) {
  Write("settings/lives", R"({"AddLivesCountOnStart": 7})");
  Write("settings/nested/extra", "{}");
  auto catalogue = Load();
  // Keys carry no extension and include nested folders, also for a file that no type here asks
  // for.
  EXPECT_EQ(catalogue->Keys(), (std::vector<std::string>{"settings/lives", "settings/nested/extra"}));
  EXPECT_EQ(catalogue->Get<LivesSettings>()->AddLivesCountOnStart, 7);
  EXPECT_EQ(catalogue->Get<LivesSettings>()->MaxLives, 5);  // absent member: code default
  EXPECT_EQ(catalogue->Get<LivesSettings>(), catalogue->Get<LivesSettings>());  // one object, shared
  EXPECT_EQ(catalogue->Get<BoostersSettings>()->HelpFindBoosterSettings.HelpsCountOnStart, 2);
}

TEST_F(ContentFolder, RoomsGiveTheHiddenStuffLevelsRoomByRoomEntryByEntry) {
  // Kitchen stands before garden, against alphabetical order, so the expected list shows that the
  // order of "rooms" decides.
  Write("settings/search_stuff", R"({"LivesCountOnStart": 4, "rooms": ["rooms/kitchen", "rooms/garden"]})");
  Write("rooms/kitchen", R"({"Id": "kitchen", "levelItems": [{"Level": "pictures/stuff/shelf"},
                                                             {"Level": "pictures/stuff/sink"}]})");
  Write("rooms/garden", R"({"Id": "garden", "levelItems": [{"Level": "pictures/stuff/bench"}]})");
  auto stuff = Load()->Get<SearchStuffSettings>();
  EXPECT_EQ(stuff->LivesCountOnStart, 4);
  EXPECT_EQ(stuff->allLevels,
            (std::vector<std::string>{"pictures/stuff/shelf", "pictures/stuff/sink", "pictures/stuff/bench"}));
  // The arguments are room and entry, the result an index into allLevels. Kitchen holds two
  // entries, so the first one of garden is 2 + 0 = 2.
  EXPECT_EQ(stuff->GetLevelIndex(0, 1), 1);
  EXPECT_EQ(stuff->GetLevelIndex(1, 0), 2);
}

TEST_F(ContentFolder, AMissingRoomStopsTheLoadNamingItsFile) {
  Write("settings/search_stuff", R"({"rooms": ["rooms/attic"]})");
  // Load stands outside the try because it has to succeed: the room file is looked for only when
  // the typed settings are read.
  auto catalogue = Load();
  try {
    catalogue->Get<SearchStuffSettings>();
    FAIL() << "no error";
  } catch (const platform::json::JsonError& e) {
    // The source is given under "content/", although the store was opened on a temporary folder.
    EXPECT_EQ(e.Source(), "content/rooms/attic.json");
  }
}

TEST_F(ContentFolder, AFileThatIsNotJsonStopsTheLoadAtOnce) {
  // The text ends after the colon, so the parser itself fails and Load throws without any Get.
  Write("settings/boosters", R"({"AddTimeBoosterSettings": )");
  try {
    Load();
    FAIL() << "no error";
  } catch (const platform::json::JsonError& e) {
    EXPECT_EQ(e.Source(), "content/settings/boosters.json");
  }
}

TEST_F(ContentFolder, AWrongOrUnknownMemberStopsTheReadWithItsPath) {
  // Both files are valid JSON and pass Load; the faults appear when the typed objects are read.
  Write("settings/boosters", R"({"HelpFindBoosterSettings": {"HelpsCountOnStart": "two"}})");
  Write("settings/market_products", R"({"Products": [{"Id": "no_ads", "Typ": 1}]})");
  auto catalogue = Load();
  try {
    catalogue->Get<BoostersSettings>();
    FAIL() << "no error";
  } catch (const platform::json::JsonError& e) {
    EXPECT_EQ(e.Path(), "/HelpFindBoosterSettings/HelpsCountOnStart");
  }
  try {
    catalogue->Get<MarketProductsSettings>();
    FAIL() << "no error";
  } catch (const platform::json::JsonError& e) {
    // For an unknown member the path stops at the object that holds it, here the first product,
    // and the reason carries the member's name. A wrong value is reported with the path of the
    // member itself.
    EXPECT_EQ(e.Path(), "/Products/0");
    EXPECT_NE(e.Reason().find("Typ"), std::string::npos);
  }
}

TEST_F(ContentFolder, AnObjectHandedInIsTheOneEveryGetReturns) {
  // The file would give 99, but the object passed to Put takes precedence: the check compares
  // pointers, not values.
  Write("settings/gameplay", R"({"RedZoneTime": 99})");
  auto catalogue = Load();
  auto handed = std::make_shared<GamePlaySettings>();
  catalogue->Put(handed);
  EXPECT_EQ(catalogue->Get<GamePlaySettings>(), handed);
}

TEST(ShippedSettings, TheGamesOwnFilesReadAndHoldTheStartValuesOfANewPlayer) {
  // Reads the real content folder, so a change to one of these start values in the settings files
  // has to be made here too.
  auto catalogue = SettingsCatalogue::Load(std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR));
  EXPECT_EQ(catalogue->Get<LivesSettings>()->AddLivesCountOnStart, 5);
  const auto boosters = catalogue->Get<BoostersSettings>();
  EXPECT_EQ(boosters->HelpFindBoosterSettings.HelpsCountOnStart, 2);
  EXPECT_EQ(boosters->AddTimeBoosterSettings.AddTimeCountOnStart, 1);
  EXPECT_EQ(boosters->ProjectorBoosterSettings.ProjectorCountOnStart, 1);
  const auto products = catalogue->Get<MarketProductsSettings>();
  ASSERT_EQ(products->Products.size(), 10u);
  EXPECT_EQ(products->Products.front().Id, "no_ads");
  EXPECT_EQ(products->Products.front().Type, ProductType::NonConsumable);
  // This read follows the room list, so a listed room without a file would throw here.
  EXPECT_NO_THROW(catalogue->Get<SearchStuffSettings>());
}

// The settings' display aids read as the editor shows them.
TEST(ShippedSettings, TheTimeAidsShowTheirSecondsInTheTimerFormat) {
  LivesSettings lives;
  AddTimeBoosterSettings addTime;
  ProjectorBoosterSettings projector;
  // 3725 is 3600 + 2 * 60 + 5, hence 01:02:05. The other two objects keep their code defaults, 600
  // and 30 seconds.
  projector.Duration = 3725;
  const std::pair<std::string, std::string> cases[] = {
      {lives.Time(), "Timer: 10:00"},
      {addTime.Time(), "Add: 00:30"},
      {projector.Time(), "Add: 01:02:05"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace game
