/*
 * Builds the storage services over an in-memory store, so a test can seed saved text, start the
 * services and read back what they wrote. StorageWorld holds the store and the settings objects
 * and passes the same pointers to the services it makes. Seeding and changes to the settings
 * belong before Start(), because the document is loaded there. Storage() works only after Start(),
 * while Data() reads the raw document straight from the store. FixtureText supplies documents kept
 * on disk.
 */
#pragma once
// A memory store and the settings the saved records read, with the game's storage services built
// over them the way the container builds them. Tests choose the catalogue sizes that show a fault.
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "game/core/settings/gradient_settings.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/boosters/boosters_first_launch_writer.h"
#include "game/economy/lives/lives_first_launch_writer.h"
#include "game/economy/market/market_first_launch_writer.h"
#include "game/level/stuff/stuff_first_launch_writer.h"
#include "platform/storage/memory_preference_store.h"

namespace game::testing_storage {

// Line ends at the end of the file are dropped so that the text can be compared with a stored
// document: "{}\r\n" becomes "{}". A file that cannot be opened gives an empty string.
inline std::string FixtureText(const std::string& name) {
  std::ifstream in(std::string(HIDEAWAY_SOURCE_DIR) + "/tests/game/core/storage/fixtures/" + name);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

struct StorageWorld {
  using Entry = platform::storage::MemoryPreferenceStore::Entries::value_type;
  StorageWorld(std::initializer_list<Entry> entries = {})
      : store(std::make_shared<platform::storage::MemoryPreferenceStore>(
            platform::storage::MemoryPreferenceStore::Entries(entries))) {
    // The catalogues differ in length (3, 5 and 2), so an index valid in one can be past the end
    // of another: 4 is the last picture but lies outside the gradients. The default member
    // initialisers have already made these objects when this body runs.
    gradients->levelGradients = {"gradients/a", "gradients/b", "gradients/c"};
    searchStuff->allLevels = {"pictures/stuff/a", "pictures/stuff/b", "pictures/stuff/c", "pictures/stuff/d",
                              "pictures/stuff/e"};
    products->Products = {{"no_ads", ProductType::NonConsumable}, {"all_lives", ProductType::Consumable}};
  }

  std::shared_ptr<GameFastData> MakeFastData() { return std::make_shared<GameFastData>(store, gradients); }

  // The first-launch writers the lives, boosters, market and hidden-stuff installers bind.
  GamePlayData::Writers FirstLaunchWriters() const {
    return {std::make_shared<LivesFirstLaunchWriter>(lives), std::make_shared<BoostersFirstLaunchWriter>(boosters),
            std::make_shared<MarketFirstLaunchWriter>(products), std::make_shared<StuffFirstLaunchWriter>(searchStuff)};
  }

  // Builds the three services in container order: the document is loaded, repaired and saved here.
  std::shared_ptr<GamePlayDataService> Start() {
    // The document and the service must share this one object. A second Start() makes new services
    // over the same store, as a restart would.
    auto fast = MakeFastData();
    auto data = std::make_shared<GamePlayData>(store, fast, audio, FirstLaunchWriters());
    service = std::make_shared<GamePlayDataService>(fast, data);
    return service;
  }

  // The reference belongs to the current service, so fetch it again after another Start().
  storage::GameStorage& Storage() { return service->GamePlayData()->StorageData(); }
  std::string Data() const { return store->GetString("data"); }

  std::shared_ptr<platform::storage::MemoryPreferenceStore> store;
  std::shared_ptr<GradientSettings> gradients = std::make_shared<GradientSettings>();
  std::shared_ptr<AudioSettings> audio = std::make_shared<AudioSettings>();
  std::shared_ptr<SearchStuffSettings> searchStuff = std::make_shared<SearchStuffSettings>();
  std::shared_ptr<LivesSettings> lives = std::make_shared<LivesSettings>();
  std::shared_ptr<BoostersSettings> boosters = std::make_shared<BoostersSettings>();
  std::shared_ptr<MarketProductsSettings> products = std::make_shared<MarketProductsSettings>();
  std::shared_ptr<GamePlayDataService> service;
};

}  // namespace game::testing_storage
