#pragma once
// DataKeys: every key of the preference store the game uses, and the members of the document "data".
//
//   prefs->GetString(storage::DataKeys::SESSIONS_COUNT);
//   database.IsHas(storage::DataKeys::PLAYER_DAILY);
//
// Single keys hold one JSON text each (GameFastData); document members live in the one text under
// GAME_STORAGE (GamePlayData). IS_TUTORIAL_DARK_COMPLETED and IS_MIGRATED_1_8 have no reader or
// writer and never appear in the store; PLAYER_DAILY and GAME_OPTIONS are retired and removed at load.
namespace game::storage {

struct DataKeys {
  // Single keys.
  static constexpr const char* IS_FIRST_LAUNCH = "is_first_launch";
  static constexpr const char* FIRST_LAUNCH_TIMESTAMP = "first_launch_timestamp";
  static constexpr const char* IS_GDPR_APPLIED = "is_gdpr_applied";
  static constexpr const char* IS_NO_ADS = "is_no_ads";
  static constexpr const char* IS_GAME_RATED = "is_rate_game";
  static constexpr const char* RATE_US_SHOW_COUNT = "rate_us_show_count";
  static constexpr const char* RATE_US_TIMESTAMP = "show_rate_us_timestamp";
  static constexpr const char* PLAYTIME = "playtime";
  static constexpr const char* PLAYER_LEVEL = "player_level";
  static constexpr const char* PLAYER_GRADIENT = "player_gradient";
  static constexpr const char* ITEM_GRADIENT = "item_gradient";
  static constexpr const char* LEVEL_COMPLETED_COUNT = "level_completed_count";
  static constexpr const char* SESSIONS_COUNT = "sessions_count";
  static constexpr const char* IS_TUTORIAL_COMPLETED = "is_tutorial_completed";
  static constexpr const char* IS_TUTORIAL_DARK_COMPLETED = "is_tutorial_dark_completed";
  static constexpr const char* IS_MIGRATED_1_8 = "is_migrated_1_8";
  static constexpr const char* CLOSE_PARAMS = "close_params";
  static constexpr const char* AB_TESTS_PARAMS = "ab_tests_params";
  // A retired single key, deleted at load.
  static constexpr const char* GAME_OPTIONS = "game_options";

  // The document and its members.
  static constexpr const char* GAME_STORAGE = "data";
  static constexpr const char* PLAYER_LIVES = "player_lifes";
  static constexpr const char* PLAYER_STARS = "player_stars";
  static constexpr const char* PLAYER_BOOSTER_HELP_FIND = "player_booster_help_find";
  static constexpr const char* PLAYER_BOOSTER_ADD_TIME = "player_booster_add_time";
  static constexpr const char* PLAYER_BOOSTER_PROJECTOR = "player_booster_projector";
  static constexpr const char* PLAYER_BONUS_INFINITY_LIFES = "player_bonus_infinity_lifes";
  static constexpr const char* PLAYER_STUFF = "player_stuff";
  static constexpr const char* PREFERENCES_PARAMS = "preferences_params";
  static constexpr const char* PREMIUM_MARKET = "premium_market";
  static constexpr const char* PLAYER_STATISTICS = "player_statistics";
  static constexpr const char* PLAYER_DAILY = "player_daily";
};

}  // namespace game::storage
