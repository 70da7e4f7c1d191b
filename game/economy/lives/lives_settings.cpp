#include "game/economy/lives/lives_settings.h"

namespace game {

LivesSettings LivesSettings::Read(platform::json::ObjectReader& reader) {
  LivesSettings s;
  s.MaxLives = reader.Get<int32_t>("MaxLives", s.MaxLives);
  s.RecoveryTime = reader.Get<int32_t>("RecoveryTime", s.RecoveryTime);
  s.AddLivesCountOnStart = reader.Get<int32_t>("AddLivesCountOnStart", s.AddLivesCountOnStart);
  reader.Finish();
  return s;
}

}  // namespace game
