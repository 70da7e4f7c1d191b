/*
 * Turns the members of a loaded document into typed record slots. Initialize builds the slots one
 * by one through MakeSlot, which replaces an unreadable member with null and notes its key, so the
 * remaining records still load.
 */
#include "game/core/storage/game_storage.h"

#include "game/core/storage/data_keys.h"
#include "game/core/storage/framework/fast_data.h"
#include "platform/base/exceptions.h"

namespace game::storage {

template <typename R>
std::unique_ptr<RecordSlot<R>> GameStorage::MakeSlot(const char* key) {
  const StoredValue* stored = Database().Data().Find(key);
  // Taken before the slot is built, since building it can put a null under the key. An absent or
  // null member is merely missing, not unreadable.
  const bool present = stored && !IsNothing(*stored);
  std::unique_ptr<RecordSlot<R>> slot;
  try {
    slot = std::make_unique<RecordSlot<R>>(Database(), key, nullptr);
  } catch (const platform::FormatException& e) {
    // The same line as a single key that cannot be read; the record reads as missing from here on.
    LogUnreadableKey(key, e.what());
    // Clears the bad value first; otherwise the second construction would throw again.
    Database().Set<std::shared_ptr<R>>(key, nullptr);
    slot = std::make_unique<RecordSlot<R>>(Database(), key, nullptr);
  }
  // Also catches members that became null without an exception.
  if (present && !slot->GetData()) _unreadableKeys.emplace_back(key);
  return slot;
}

void GameStorage::Initialize() {
  Storage::Initialize();
  // Keeps a repeated Initialize from listing keys of an earlier load.
  _unreadableKeys.clear();
  _lives = MakeSlot<LifesData>(DataKeys::PLAYER_LIVES);
  _stars = MakeSlot<StarsData>(DataKeys::PLAYER_STARS);
  _helpFindBooster = MakeSlot<HelpFindBoosterData>(DataKeys::PLAYER_BOOSTER_HELP_FIND);
  _addTimeBooster = MakeSlot<AddTimeBoosterData>(DataKeys::PLAYER_BOOSTER_ADD_TIME);
  _projectorBooster = MakeSlot<ProjectorBoosterData>(DataKeys::PLAYER_BOOSTER_PROJECTOR);
  _infinityLivesBonus = MakeSlot<InfinityLivesBonusData>(DataKeys::PLAYER_BONUS_INFINITY_LIFES);
  _stuff = MakeSlot<StuffData>(DataKeys::PLAYER_STUFF);
  _preferences = MakeSlot<PreferencesData>(DataKeys::PREFERENCES_PARAMS);
  _premiumMarket = MakeSlot<PremiumMarketData>(DataKeys::PREMIUM_MARKET);
  _playerStatistics = MakeSlot<PlayerStatisticsData>(DataKeys::PLAYER_STATISTICS);
}

}  // namespace game::storage
