/*
 * Reads the starting size of the source pool and refuses a negative one.
 */
#include "game/core/audio/audio_service_settings.h"

#include <string>

namespace game {

AudioServiceSettings AudioServiceSettings::Read(platform::json::ObjectReader& reader) {
  AudioServiceSettings s;
  s.PoolSize = reader.Get<int32_t>("PoolSize", s.PoolSize);
  // Zero is accepted: the pool then starts empty.
  if (s.PoolSize < 0) {
    reader.FailAt("PoolSize", "the pool of audio sources cannot start with " + std::to_string(s.PoolSize) + " sources");
  }
  reader.Finish();
  return s;
}

}  // namespace game
