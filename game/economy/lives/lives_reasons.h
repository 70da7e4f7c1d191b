#pragma once
// The reasons a change of lives is made for: the "reason" of every "life_flow" analytics event.
// Callers pass one of these; the texts are fixed because the analytics reports group by them, and
// those the analytics vocabulary lists are taken from it.
//
//   livesService->DecreaseLives(LivesReasons::GIVE_UP);
#include "game/services/analytics/events/event_parameters.h"

namespace game {

struct LivesReasons {
  static constexpr const char* GIVE_UP = EventParameters::GIVE_UP;  // the fail dialog's give-up
  static constexpr const char* LEVEL_LEAVED = EventParameters::LEVEL_LEAVED;  // leaving a level that uses lives
  static constexpr const char* REWARDED = EventParameters::AD_REWARDED;  // a rewarded ad in the lives dialog
  static constexpr const char* IAP = "iap";  // a purchase or bundle refill
  static constexpr const char* RECOVERY = EventParameters::RECOVERY;  // lives earned while the app was closed
  static constexpr const char* RESTORED = EventParameters::RESTORED;  // the running countdown gave one
  static constexpr const char* INTERRUPTED_GAME_PROCESS = EventParameters::INTERRUPTED_GAME_PROCESS;  // closed mid-level
};

}  // namespace game
