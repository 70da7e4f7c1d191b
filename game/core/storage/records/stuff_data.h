#pragma once
// StuffData: the hidden-stuff progress ("player_stuff"): one entry per hidden-stuff level of the
// catalogue, in flat catalogue order (SearchStuffSettings.allLevels), 0 until the level is won.
//
// JSON: {"$type": "Game.Systems.StorageSystem.StuffData, Hideaway", "levelsCompleted": [0, 0]}.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/storage/serialization/record_reader.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class StuffData final : public StoredRecord {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.StuffData";

  StuffData() = default;
  explicit StuffData(std::vector<int32_t> levelsCompleted) : levelsCompleted(std::move(levelsCompleted)) {}

  std::vector<int32_t> levelsCompleted;

  std::string_view TypeName() const override { return kTypeName; }
  void WriteMembers(JsonTextWriter& writer) const override;
  static std::shared_ptr<StuffData> Read(const RecordReader& reader);
};

}  // namespace game::storage
