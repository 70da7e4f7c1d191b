#pragma once
// PreferencesData: the three switches of the settings dialog ("preferences_params").
//
// JSON: {"$type": "Game.Systems.StorageSystem.PreferencesData, Hideaway", "Sound": true,
// "Music": false, "Vibration": true}.
#include <memory>
#include <string_view>

#include "game/core/storage/serialization/record_reader.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class PreferencesData final : public StoredRecord {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.PreferencesData";

  PreferencesData() = default;
  PreferencesData(bool sound, bool music, bool vibration) : Sound(sound), Music(music), Vibration(vibration) {}

  bool Sound = false;
  bool Music = false;
  bool Vibration = false;

  std::string_view TypeName() const override { return kTypeName; }
  void WriteMembers(JsonTextWriter& writer) const override;
  static std::shared_ptr<PreferencesData> Read(const RecordReader& reader);
};

}  // namespace game::storage
