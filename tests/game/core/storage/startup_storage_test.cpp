// The storage services inside the whole game: the container builds them from the shipped settings,
// a quit saves the document, the next start reads it back, and a corrupt document does not stop a
// start.
#include <gtest/gtest.h>

#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "platform/app/log.h"
#include "platform/json/json_text.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

using testing_support::HeadlessGame;

TEST(StartupStorage, TheFirstStartSavesTheTenRecordsAndTheNextStartFindsThemWithTheirProgress) {
  auto store = std::make_shared<platform::storage::MemoryPreferenceStore>();
  {
    HeadlessGame first({.autoConsent = true, .store = store});
    platform::LogCapture log;
    first.Start();
    EXPECT_TRUE(log.Contains("[StorageSystem>PreferencesSaveLoad] Create new save"));
    auto service = first.Resolve<GamePlayDataService>();
    EXPECT_EQ(service->GamePlayData()->StorageData().PremiumMarket().GetData()->ProductIAPs.size(), 10u);
    service->GamePlayData()->StorageData().Stars().GetData()->SetStarsCount(3);
    first.Shutdown();  // quitting loses focus first, which saves the document
  }
  const auto doc = platform::json::ParseText(store->GetString("data"), "data");
  EXPECT_EQ(doc.size(), 10u);
  EXPECT_EQ(doc["player_stars"]["StarsCount"], 3);

  HeadlessGame second({.autoConsent = false, .store = store});
  platform::LogCapture log;
  second.Start();
  EXPECT_FALSE(log.Contains("Create new save"));
  EXPECT_EQ(second.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Stars().GetData()->StarsCount(), 3);
}

TEST(StartupStorage, ACorruptDocumentAndACorruptKeyStillReachTheMenu) {
  HeadlessGame game({.autoConsent = true, .store = nullptr});
  game.Store().SetString("data", "{\"player_lifes\": {\"LivesCount\": 2,");
  game.Store().SetString("sessions_count", "many");
  game.Store().SetString("is_first_launch", "maybe");
  platform::LogCapture log;
  game.Start();
  ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu(); }));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[StorageSystem>PreferencesSaveLoad] Cannot read the document data"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[StorageSystem] Cannot read is_first_launch"));
  EXPECT_EQ(game.Store().GetString("data_corrupt"), "{\"player_lifes\": {\"LivesCount\": 2,");
  EXPECT_EQ(platform::json::ParseText(game.Store().GetString("data"), "data").size(), 10u);
}

}  // namespace
}  // namespace game
