/*
 * Builds the settings by overwriting a default-constructed object, passing each field's current
 * value as its own fallback, so the defaults live only in the header.
 */
#include "game/level/touch/miss_click_settings.h"

namespace game {

MissClickSettings MissClickSettings::Read(platform::json::ObjectReader& reader) {
  MissClickSettings s;
  s.CooldownMissClick = reader.Get<float>("CooldownMissClick", s.CooldownMissClick);
  s.LastClick = reader.Get<int32_t>("LastClick", s.LastClick);
  s.TimeBtwClicks = reader.Get<float>("TimeBtwClicks", s.TimeBtwClicks);
  s.PenaltyTime = reader.Get<int32_t>("PenaltyTime", s.PenaltyTime);
  s.CrossBarDuration = reader.Get<float>("CrossBarDuration", s.CrossBarDuration);
  // Must follow the last Get, because it rejects leftover members: a new field needs its Get
  // above.
  reader.Finish();
  return s;
}

}  // namespace game
