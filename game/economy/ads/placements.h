/*
 * Holds the strings that name where in the game an ad is asked for, kept in one place so that a
 * request and its reports agree.
 */
#pragma once
// The placement names of every ad the game shows; analytics and the SDK see them as they stand.
namespace game {

struct Placements {
  // These are plain char pointers: == between two of them compares addresses, so convert to
  // std::string to compare the text.
  static constexpr const char* PLACEMENT_BOOTSTRAP = "bootstrap";
  static constexpr const char* PLACEMENT_START_LEVEL = "start_level";
  static constexpr const char* PLACEMENT_CONTINUE_LEVEL = "continue_level";
  static constexpr const char* PLACEMENT_LEAVE_LEVEL = "leave_level";
  static constexpr const char* PLACEMENT_RESTART_LEVEL = "restart_level";
  static constexpr const char* PLACEMENT_COLLECT_LEVEL_ITEM = "collect_level_item";
  static constexpr const char* PLACEMENT_CLOSE_SETTINGS_DIALOG = "close_settings_dialog";
  static constexpr const char* PLACEMENT_FOCUS_IN = "focus_in";
  static constexpr const char* PLACEMENT_ADD_TIME = "add_time";
  static constexpr const char* PLACEMENT_ADD_ONE_LIFE = "add_one_life";
  static constexpr const char* PLACEMENT_ADD_STUFF_LIVES = "add_stuff_lives";
  // The text sent is add_one_star, so search reports for that and not for the constant's name.
  static constexpr const char* PLACEMENT_ADD_N_STARS = "add_one_star";
  static constexpr const char* PLACEMENT_ADD_TIME_BOOSTER = "add_time_booster";
  static constexpr const char* PLACEMENT_HELP_FIND_BOOSTER = "help_find_booster";
  static constexpr const char* PLACEMENT_PROJECTOR_BOOSTER = "projector_booster";
};

}  // namespace game
