#pragma once
// PlayerStatisticsData: rewarded ads watched, by reward, all time and since the start of the day
// ("player_statistics").
//
//   auto stats = storage.PlayerStatistics().GetData();
//   ++stats->ADSRewardedLives; ++stats->ADSRewardedLivesInDay;
//   stats->ResetDayStatistics();   // when the day changes: the five day counters to 0
//
// JSON members in order: "ADSRewardedWhale" (always written as 0, ignored on reading), the five
// all-time counters, then the five "...InDay" counters.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/core/storage/serialization/record_reader.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class PlayerStatisticsData final : public StoredRecord {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.PlayerStatisticsData";

  int32_t ADSRewardedWhale() const { return 0; }

  int32_t ADSRewardedLives = 0;
  int32_t ADSRewardedAddTime = 0;
  int32_t ADSRewardedAddTimeBoosters = 0;
  int32_t ADSRewardedHelpFindBoosters = 0;
  int32_t ADSRewardedProjectorBoosters = 0;

  int32_t ADSRewardedLivesInDay = 0;
  int32_t ADSRewardedAddTimeInDay = 0;
  int32_t ADSRewardedAddTimeBoostersInDay = 0;
  int32_t ADSRewardedHelpFindBoostersInDay = 0;
  int32_t ADSRewardedProjectorBoostersInDay = 0;

  void ResetDayStatistics();

  std::string_view TypeName() const override { return kTypeName; }
  void WriteMembers(JsonTextWriter& writer) const override;
  static std::shared_ptr<PlayerStatisticsData> Read(const RecordReader& reader);
};

}  // namespace game::storage
