/*
 * Saves and loads the level entries as a plain JSON array of numbers.
 */
#include "game/core/storage/records/stuff_data.h"

#include "game/core/storage/serialization/json_text_writer.h"

namespace game::storage {

void StuffData::WriteMembers(JsonTextWriter& writer) const {
  writer.Name("levelsCompleted");
  writer.BeginArray();
  // An entry carries no level id, just its position, so zeros are written too and the order is
  // kept.
  for (int32_t entry : levelsCompleted) writer.Int(entry);
  writer.EndArray();
}

std::shared_ptr<StuffData> StuffData::Read(const RecordReader& reader) {
  auto data = std::make_shared<StuffData>();
  data->levelsCompleted = reader.Int32List("levelsCompleted", data->levelsCompleted);
  return data;
}

}  // namespace game::storage
