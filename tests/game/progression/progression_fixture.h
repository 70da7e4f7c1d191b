#pragma once
// The saved records the progression services read, over an in-memory store: the stored level number
// ("player_level") and the stars record of the game document.
#include <cstdint>
#include <memory>

#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "platform/json/json_text.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/first_launch_writers.h"

namespace game::progression_test {

struct SavedRecords {
  SavedRecords() {
    auto fast = std::make_shared<GameFastData>(store);
    auto data = std::make_shared<GamePlayData>(store, testing_support::CodeDefaultFirstLaunchWriters());
    service = std::make_shared<GamePlayDataService>(fast, data);
  }

  std::shared_ptr<storage::StarsData> Stars() const { return service->GamePlayData()->StorageData().Stars().GetData(); }
  void SetStars(int32_t count) const { Stars()->SetStarsCount(count); }
  void SetLevel(int32_t level) const { service->GameFastData()->LevelNumber()->SetData(level); }
  // The stars count as the store holds it: what the last save wrote.
  int32_t SavedStars() const {
    const auto doc = platform::json::ParseText(store->GetString("data"), "data");
    return doc["player_stars"]["StarsCount"].get<int32_t>();
  }

  std::shared_ptr<platform::storage::MemoryPreferenceStore> store =
      std::make_shared<platform::storage::MemoryPreferenceStore>();
  std::shared_ptr<GamePlayDataService> service;
  std::shared_ptr<GameManager> gameManager = std::make_shared<GameManager>();
};

}  // namespace game::progression_test
