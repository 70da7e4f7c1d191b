#pragma once
// GameStorage: the game document "data" with its ten record slots.
//
//   GameStorage& storage = gamePlayData->StorageData();
//   if (auto lives = storage.Lives().GetData()) lives->SetLivesCount(5);   // null: missing record
//   storage.Stars().SetData(std::make_shared<StarsData>(0));              // replaces the record
//   gamePlayDataService->Save();
//
// Initialize (run by the loader once the map is filled) creates the slots in document order: lives,
// stars, help-find, add-time, projector, infinite-lives bonus, stuff, preferences, market,
// statistics. Each converts its stored member to the live record once; an absent member puts a null
// under its key (appended at the end of a loaded document), so every save writes all ten.
//
// A member that is present but cannot be read as its record (a number where a record belongs, a
// record with a member of the wrong kind) becomes null too: logged, listed in UnreadableKeys(), and
// repaired by GamePlayData. Without this one bad record would stop every start. Purge does nothing.
#include <memory>
#include <string>
#include <vector>

#include "game/core/storage/framework/storage.h"
#include "game/core/storage/framework/storage_data.h"
#include "game/core/storage/records/bonus_data.h"
#include "game/core/storage/records/booster_data.h"
#include "game/core/storage/records/lifes_data.h"
#include "game/core/storage/records/player_statistics_data.h"
#include "game/core/storage/records/preferences_data.h"
#include "game/core/storage/records/premium_market_data.h"
#include "game/core/storage/records/stars_data.h"
#include "game/core/storage/records/stuff_data.h"
#include "platform/base/exceptions.h"

namespace game::storage {

template <typename R>
using RecordSlot = StorageData<std::shared_ptr<R>>;

class GameStorage final : public Storage {
 public:
  void Initialize() override;
  void Purge() override {}

  RecordSlot<LifesData>& Lives() { return Slot(_lives); }
  RecordSlot<StarsData>& Stars() { return Slot(_stars); }
  RecordSlot<HelpFindBoosterData>& HelpFindBooster() { return Slot(_helpFindBooster); }
  RecordSlot<AddTimeBoosterData>& AddTimeBooster() { return Slot(_addTimeBooster); }
  RecordSlot<ProjectorBoosterData>& ProjectorBooster() { return Slot(_projectorBooster); }
  RecordSlot<InfinityLivesBonusData>& InfinityLivesBonus() { return Slot(_infinityLivesBonus); }
  RecordSlot<StuffData>& Stuff() { return Slot(_stuff); }
  RecordSlot<PreferencesData>& Preferences() { return Slot(_preferences); }
  RecordSlot<PremiumMarketData>& PremiumMarket() { return Slot(_premiumMarket); }
  RecordSlot<PlayerStatisticsData>& PlayerStatistics() { return Slot(_playerStatistics); }

  // The members that were present but could not be read, in document-table order.
  const std::vector<std::string>& UnreadableKeys() const { return _unreadableKeys; }

 private:
  template <typename R>
  std::unique_ptr<RecordSlot<R>> MakeSlot(const char* key);
  template <typename R>
  static RecordSlot<R>& Slot(const std::unique_ptr<RecordSlot<R>>& slot) {
    if (!slot) throw platform::InvalidOperationException("GameStorage: a record slot was used before Initialize");
    return *slot;
  }

  std::unique_ptr<RecordSlot<LifesData>> _lives;
  std::unique_ptr<RecordSlot<StarsData>> _stars;
  std::unique_ptr<RecordSlot<HelpFindBoosterData>> _helpFindBooster;
  std::unique_ptr<RecordSlot<AddTimeBoosterData>> _addTimeBooster;
  std::unique_ptr<RecordSlot<ProjectorBoosterData>> _projectorBooster;
  std::unique_ptr<RecordSlot<InfinityLivesBonusData>> _infinityLivesBonus;
  std::unique_ptr<RecordSlot<StuffData>> _stuff;
  std::unique_ptr<RecordSlot<PreferencesData>> _preferences;
  std::unique_ptr<RecordSlot<PremiumMarketData>> _premiumMarket;
  std::unique_ptr<RecordSlot<PlayerStatisticsData>> _playerStatistics;
  std::vector<std::string> _unreadableKeys;
};

}  // namespace game::storage
