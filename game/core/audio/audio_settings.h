#pragma once
// AudioSettings: content/settings/audio.json. The three switches seed the saved preferences of a new
// player (PreferencesData); the clips are content keys of WAV files under content/sounds/.
//
//   auto settings = catalogue.Get<AudioSettings>();
//   bool sound = settings->EnableSoundOnStart;
//
// Absent members keep the code defaults below; unknown members fail the load with file and path.
#include <string>
#include <vector>

#include "platform/json/object_reader.h"

namespace game {

struct AudioSettings {
  static constexpr const char* kContentKey = "settings/audio";

  bool EnableSoundOnStart = true;
  bool EnableMusicOnStart = false;
  bool EnableVibrationOnStart = true;
  std::string Music;
  std::string TapSound;
  std::vector<std::string> CatSounds;
  std::vector<std::string> RabbitSounds;
  std::vector<std::string> FrogSounds;
  std::vector<std::string> BirdSounds;
  std::vector<std::string> MouseSounds;
  std::vector<std::string> SheepSounds;

  static AudioSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
