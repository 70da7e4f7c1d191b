/*
 * Writes the three switches as JSON truth values and reads them back by the same names.
 */
#include "game/core/storage/records/preferences_data.h"

#include "game/core/storage/serialization/json_text_writer.h"

namespace game::storage {

void PreferencesData::WriteMembers(JsonTextWriter& writer) const {
  writer.Name("Sound");
  writer.Bool(Sound);
  writer.Name("Music");
  writer.Bool(Music);
  writer.Name("Vibration");
  writer.Bool(Vibration);
}

std::shared_ptr<PreferencesData> PreferencesData::Read(const RecordReader& reader) {
  // A default record has the three switches off, so false is the fallback for each.
  auto data = std::make_shared<PreferencesData>();
  data->Sound = reader.Bool("Sound", data->Sound);
  data->Music = reader.Bool("Music", data->Music);
  data->Vibration = reader.Bool("Vibration", data->Vibration);
  return data;
}

}  // namespace game::storage
