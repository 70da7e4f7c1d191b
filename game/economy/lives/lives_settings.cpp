/*
 * Reads the lives settings over their code defaults and formats the recovery time as text.
 */
#include "game/economy/lives/lives_settings.h"

#include "game/core/time/time_utils.h"

namespace game {

std::string LivesSettings::Time() const { return "Timer: " + TimeUtils::GetTimeFormat(RecoveryTime); }

LivesSettings LivesSettings::Read(platform::json::ObjectReader& reader) {
  LivesSettings s;
  // The current member is the fallback: a file holding only MaxLives 7 keeps 600 seconds and 5
  // starting lives.
  s.MaxLives = reader.Get<int32_t>("MaxLives", s.MaxLives);
  s.RecoveryTime = reader.Get<int32_t>("RecoveryTime", s.RecoveryTime);
  s.AddLivesCountOnStart = reader.Get<int32_t>("AddLivesCountOnStart", s.AddLivesCountOnStart);
  reader.Finish();
  return s;
}

}  // namespace game
