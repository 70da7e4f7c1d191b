#pragma once
// StarsData: the stars earned ("player_stars"). Setting StarsCount raises OnChanged on every set.
//
// JSON: {"$type": "Game.Systems.StorageSystem.StarsData, Hideaway", "StarsCount": 0}.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/core/storage/observable.h"
#include "game/core/storage/serialization/record_reader.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class StarsData final : public StoredRecord, public IObservable {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.StarsData";

  StarsData() = default;
  explicit StarsData(int32_t starsCount) : _starsCount(starsCount) {}

  int32_t StarsCount() const { return _starsCount; }
  void SetStarsCount(int32_t value);

  std::string_view TypeName() const override { return kTypeName; }
  void WriteMembers(JsonTextWriter& writer) const override;
  static std::shared_ptr<StarsData> Read(const RecordReader& reader);

 private:
  int32_t _starsCount = 0;
};

}  // namespace game::storage
