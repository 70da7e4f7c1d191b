/*
 * Saves and loads the ad counters through one table, kCounters, that pairs a JSON name with a
 * pointer to the member holding the value. WriteMembers and Read both walk it, so a counter added
 * there is saved and loaded alike, while one left out is lost on saving. The daily reset doesn't
 * use the table.
 */
#include "game/core/storage/records/player_statistics_data.h"

#include <utility>

#include "game/core/storage/serialization/json_text_writer.h"

namespace game::storage {

namespace {
// Every counter with its JSON name, in written order, after "ADSRewardedWhale".
constexpr std::pair<const char*, int32_t PlayerStatisticsData::*> kCounters[] = {
    {"ADSRewardedLives", &PlayerStatisticsData::ADSRewardedLives},
    {"ADSRewardedAddTime", &PlayerStatisticsData::ADSRewardedAddTime},
    {"ADSRewardedAddTimeBoosters", &PlayerStatisticsData::ADSRewardedAddTimeBoosters},
    {"ADSRewardedHelpFindBoosters", &PlayerStatisticsData::ADSRewardedHelpFindBoosters},
    {"ADSRewardedProjectorBoosters", &PlayerStatisticsData::ADSRewardedProjectorBoosters},
    {"ADSRewardedLivesInDay", &PlayerStatisticsData::ADSRewardedLivesInDay},
    {"ADSRewardedAddTimeInDay", &PlayerStatisticsData::ADSRewardedAddTimeInDay},
    {"ADSRewardedAddTimeBoostersInDay", &PlayerStatisticsData::ADSRewardedAddTimeBoostersInDay},
    {"ADSRewardedHelpFindBoostersInDay", &PlayerStatisticsData::ADSRewardedHelpFindBoostersInDay},
    {"ADSRewardedProjectorBoostersInDay", &PlayerStatisticsData::ADSRewardedProjectorBoostersInDay},
};
}  // namespace

// The day counters are listed by hand, so a new "...InDay" counter needs a line here as well as in
// kCounters. The all-time counters keep their values.
void PlayerStatisticsData::ResetDayStatistics() {
  ADSRewardedLivesInDay = 0;
  ADSRewardedAddTimeInDay = 0;
  ADSRewardedAddTimeBoostersInDay = 0;
  ADSRewardedHelpFindBoostersInDay = 0;
  ADSRewardedProjectorBoostersInDay = 0;
}

void PlayerStatisticsData::WriteMembers(JsonTextWriter& writer) const {
  writer.Name("ADSRewardedWhale");
  // Written outside the table because no field stands behind it: the getter returns a constant, so
  // Read has nothing to restore.
  writer.Int(ADSRewardedWhale());
  for (const auto& [name, counter] : kCounters) {
    writer.Name(name);
    writer.Int(this->*counter);
  }
}

std::shared_ptr<PlayerStatisticsData> PlayerStatisticsData::Read(const RecordReader& reader) {
  auto data = std::make_shared<PlayerStatisticsData>();
  for (const auto& [name, counter] : kCounters) (*data).*counter = reader.Int32(name, (*data).*counter);
  return data;
}

}  // namespace game::storage
