#pragma once
// The reasons a change of lives is made for: the "reason" of every "life_flow" analytics event.
// Callers pass one of these; the texts are fixed because the analytics reports group by them.
//
//   livesService->DecreaseLives(LivesReasons::GIVE_UP);
namespace game {

struct LivesReasons {
  static constexpr const char* GIVE_UP = "give_up";            // the fail dialog's give-up
  static constexpr const char* LEVEL_LEAVED = "level_leaved";  // leaving a level that uses lives
  static constexpr const char* REWARDED = "rewarded";          // a rewarded ad in the lives dialog
  static constexpr const char* IAP = "iap";                    // a purchase or bundle refill
  static constexpr const char* RECOVERY = "recovery";          // lives earned while the app was closed
  static constexpr const char* RESTORED = "restored";          // the running countdown gave one
  static constexpr const char* INTERRUPTED_GAME_PROCESS = "interrupted_game_process";  // closed mid-level
};

}  // namespace game
