#pragma once
// AudioServiceSettings: content/settings/audio_service.json, what the sound-effect service's installer
// is set up with: how many pooled sources exist before the first sound.
//
//   auto settings = catalogue.Get<AudioServiceSettings>();
//   auto pool = AudioSourcePool::Create(settings->PoolSize);
//
// The mixer the service routes to is the engine's default one (Master with Music and Sound), made by
// AudioServiceInstaller; the file names no mixer. A negative PoolSize fails the load with file and path.
#include <cstdint>

#include "platform/json/object_reader.h"

namespace game {

struct AudioServiceSettings {
  static constexpr const char* kContentKey = "settings/audio_service";

  int32_t PoolSize = 2;

  static AudioServiceSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
