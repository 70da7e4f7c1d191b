/*
 * Central table of parameter keys, held as compile-time constants. The step constructors use the
 * device_oc to device_ram group and the two list_objs keys for their own maps, which are later
 * flattened into the single text stored under "parameters"; those keys are therefore nested inside
 * a value and do not stand beside step_name and first_start. Level events write their keys as
 * literals, so a key such as "level_number" is not found here.
 */
#pragma once

namespace game {

// Parameter keys of the analytics events: the base parameters and those of the technical steps.
struct EventParameters {
  static constexpr const char* HINT_SHOW_BALANCE = "hint_show_balance";
  static constexpr const char* HINT_TIME_BALANCE = "hint_time_balance";
  static constexpr const char* LIFE_BALANCE = "life_balance";
  static constexpr const char* PLAYTIME = "playtime";
  static constexpr const char* LEVEL_COUNT = "level_count";
  static constexpr const char* CHARACTER_PROGRESS = "character_progress";
  static constexpr const char* AVAILABLE_PROGRESS = "available_progress";
  static constexpr const char* AB_GROUP = "ab_group";
  static constexpr const char* STEP_NAME = "step_name";
  static constexpr const char* FIRST_START = "first_start";
  static constexpr const char* PARAMETERS = "parameters";
  static constexpr const char* DEVICE_AVAILABLE_RAM = "device_available_ram";
  static constexpr const char* BOOTSTRAP_TIME = "bootstrap_time";
  static constexpr const char* DEVICE_BATTERY = "device_battery";
  static constexpr const char* DEVICE_OC = "device_oc";
  static constexpr const char* DEVICE_API = "device_api";
  static constexpr const char* DEVICE_ORIENTATION = "device_orientation";
  static constexpr const char* DEVICE_RESOLUTION = "device_resolution";
  static constexpr const char* DEVICE_RAM = "device_ram";
  static constexpr const char* LIST_OBJS = "list_objs";
  static constexpr const char* LIST_OBJS_RESULT = "list_objs_result";
};

}  // namespace game
