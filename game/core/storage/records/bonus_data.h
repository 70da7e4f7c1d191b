#pragma once
// BonusData and InfinityLivesBonusData: the infinite-lives bonus ("player_bonus_infinity_lifes").
//
//   auto bonus = storage.InfinityLivesBonus().GetData();
//   bonus->remainingTime -= deltaTime;       // seconds of infinite lives left; raises nothing
//   bonus->SetItemsCount(bonus->ItemsCount() + 1);   // raises OnChanged on every set
//
// JSON: {"$type": "...InfinityLivesBonusData, Hideaway", "remainingTime": 0.0, "useCount": 0,
// "ItemsCount": 0}.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/core/storage/observable.h"
#include "game/core/storage/serialization/record_reader.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class BonusData : public StoredRecord, public IObservable {
 public:
  int32_t useCount = 0;

  int32_t ItemsCount() const { return _itemsCount; }
  void SetItemsCount(int32_t value);

 protected:
  BonusData() = default;
  BonusData(int32_t itemsCount, int32_t useCount) : useCount(useCount), _itemsCount(itemsCount) {}

  void WriteBonusMembers(JsonTextWriter& writer) const;
  void ReadBonusMembers(const RecordReader& reader);

 private:
  int32_t _itemsCount = 0;
};

class InfinityLivesBonusData final : public BonusData {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.InfinityLivesBonusData";

  InfinityLivesBonusData() = default;
  InfinityLivesBonusData(int32_t itemsCount, int32_t useCount, float remainingTime)
      : BonusData(itemsCount, useCount), remainingTime(remainingTime) {}

  float remainingTime = 0.0f;

  std::string_view TypeName() const override { return kTypeName; }
  void WriteMembers(JsonTextWriter& writer) const override;
  static std::shared_ptr<InfinityLivesBonusData> Read(const RecordReader& reader);
};

}  // namespace game::storage
