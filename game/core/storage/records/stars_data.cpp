/*
 * Writes and reads the single star counter, with a fresh record's 0 as the fallback.
 */
#include "game/core/storage/records/stars_data.h"

#include "game/core/storage/serialization/json_text_writer.h"

namespace game::storage {

void StarsData::SetStarsCount(int32_t value) {
  _starsCount = value;
  // The new count is in place first, so a subscriber reading StarsCount() sees it.
  OnChanged.Raise();
}

void StarsData::WriteMembers(JsonTextWriter& writer) const {
  writer.Name("StarsCount");
  writer.Int(_starsCount);
}

std::shared_ptr<StarsData> StarsData::Read(const RecordReader& reader) {
  auto data = std::make_shared<StarsData>();
  data->_starsCount = reader.Int32("StarsCount", data->_starsCount);
  return data;
}

}  // namespace game::storage
