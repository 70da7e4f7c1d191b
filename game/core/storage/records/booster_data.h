#pragma once
// BoosterData and its three records: the boosters held and used ("player_booster_help_find",
// "player_booster_add_time", "player_booster_projector").
//
//   auto helpFind = storage.HelpFindBooster().GetData();
//   auto c = helpFind->OnChanged.Subscribe([&] { button.SetCount(helpFind->ItemsCount()); });
//   helpFind->SetItemsCount(helpFind->ItemsCount() - 1);   // raises OnChanged on every set
//   ++helpFind->useCount;                                  // raises nothing
//
// JSON: {"$type": "...HelpFindBoosterData, Hideaway", "useCount": 0, "IsEmpty": false,
// "ItemsCount": 2}. "IsEmpty" is written from ItemsCount() == 0 and ignored on reading. A record is
// exactly one of the three types: a help-find record is no add-time record.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/core/storage/observable.h"
#include "game/core/storage/serialization/record_reader.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class BoosterData : public StoredRecord, public IObservable {
 public:
  int32_t useCount = 0;

  bool IsEmpty() const { return _itemsCount == 0; }
  int32_t ItemsCount() const { return _itemsCount; }
  void SetItemsCount(int32_t value);

  void WriteMembers(JsonTextWriter& writer) const final;

 protected:
  BoosterData() = default;
  BoosterData(int32_t itemsCount, int32_t useCount) : useCount(useCount), _itemsCount(itemsCount) {}

  template <typename D>
  static std::shared_ptr<D> ReadAs(const RecordReader& reader) {
    auto data = std::make_shared<D>();
    data->useCount = reader.Int32("useCount", data->useCount);
    data->_itemsCount = reader.Int32("ItemsCount", data->_itemsCount);
    return data;
  }

 private:
  int32_t _itemsCount = 0;
};

class HelpFindBoosterData final : public BoosterData {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.HelpFindBoosterData";
  HelpFindBoosterData() = default;
  HelpFindBoosterData(int32_t itemsCount, int32_t useCount) : BoosterData(itemsCount, useCount) {}
  std::string_view TypeName() const override { return kTypeName; }
  static std::shared_ptr<HelpFindBoosterData> Read(const RecordReader& reader) { return ReadAs<HelpFindBoosterData>(reader); }
};

class AddTimeBoosterData final : public BoosterData {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.AddTimeBoosterData";
  AddTimeBoosterData() = default;
  AddTimeBoosterData(int32_t itemsCount, int32_t useCount) : BoosterData(itemsCount, useCount) {}
  std::string_view TypeName() const override { return kTypeName; }
  static std::shared_ptr<AddTimeBoosterData> Read(const RecordReader& reader) { return ReadAs<AddTimeBoosterData>(reader); }
};

class ProjectorBoosterData final : public BoosterData {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.ProjectorBoosterData";
  ProjectorBoosterData() = default;
  ProjectorBoosterData(int32_t itemsCount, int32_t useCount) : BoosterData(itemsCount, useCount) {}
  std::string_view TypeName() const override { return kTypeName; }
  static std::shared_ptr<ProjectorBoosterData> Read(const RecordReader& reader) {
    return ReadAs<ProjectorBoosterData>(reader);
  }
};

}  // namespace game::storage
