/*
 * Writes the lives record and reads it back under the same two JSON names, with a fresh record's
 * values as fallbacks.
 */
#include "game/core/storage/records/lifes_data.h"

#include "game/core/storage/serialization/json_text_writer.h"

namespace game::storage {

void LifesData::SetLivesCount(int32_t value) {
  _lifesCount = value;
  // Raised after the store, so a subscriber that calls LivesCount() gets the new count.
  OnChanged.Raise();
}

void LifesData::WriteMembers(JsonTextWriter& writer) const {
  writer.Name("remainingTime");
  writer.Single(remainingTime);
  writer.Name("LivesCount");
  writer.Int(_lifesCount);
}

std::shared_ptr<LifesData> LifesData::Read(const RecordReader& reader) {
  auto data = std::make_shared<LifesData>();
  data->remainingTime = reader.Single("remainingTime", data->remainingTime);
  data->_lifesCount = reader.Int32("LivesCount", data->_lifesCount);
  return data;
}

}  // namespace game::storage
