/*
 * Fills the audio settings from a JSON object, member by member, then closes the reader.
 */
#include "game/core/audio/audio_settings.h"

namespace game {

AudioSettings AudioSettings::Read(platform::json::ObjectReader& reader) {
  AudioSettings s;
  // Each read passes the field's current value as the fallback, so the defaults live only in the
  // struct: without this member, sound starts on.
  s.EnableSoundOnStart = reader.Get<bool>("EnableSoundOnStart", s.EnableSoundOnStart);
  s.EnableMusicOnStart = reader.Get<bool>("EnableMusicOnStart", s.EnableMusicOnStart);
  s.EnableVibrationOnStart = reader.Get<bool>("EnableVibrationOnStart", s.EnableVibrationOnStart);
  s.Music = reader.Get<std::string>("Music", s.Music);
  s.TapSound = reader.Get<std::string>("TapSound", s.TapSound);
  // An absent list stays empty, so code that picks from these lists must allow for no entries.
  s.CatSounds = reader.Get<std::vector<std::string>>("CatSounds", s.CatSounds);
  s.RabbitSounds = reader.Get<std::vector<std::string>>("RabbitSounds", s.RabbitSounds);
  s.FrogSounds = reader.Get<std::vector<std::string>>("FrogSounds", s.FrogSounds);
  s.BirdSounds = reader.Get<std::vector<std::string>>("BirdSounds", s.BirdSounds);
  s.MouseSounds = reader.Get<std::vector<std::string>>("MouseSounds", s.MouseSounds);
  s.SheepSounds = reader.Get<std::vector<std::string>>("SheepSounds", s.SheepSounds);
  // Must come after the last Get, since it rejects members that were not read; a new setting
  // therefore needs its own Get above.
  reader.Finish();
  return s;
}

}  // namespace game
