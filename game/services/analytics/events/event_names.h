/*
 * Central table of the texts that identify analytics events, held as compile-time constants so
 * that using one needs no allocation or start-up order. The numbered entries are start-up step
 * names: a step class returns one from StepName, and it travels inside the "technical" event
 * instead of naming an event. Some event classes return the same text as their own literal, for
 * example "level_finish", so renaming a value means changing both places.
 */
#pragma once

namespace game {

// The names of the game's analytics events.
struct EventNames {
  static constexpr const char* TECHNICAL = "technical";
  static constexpr const char* AB_GROUP = "ab_group";
  static constexpr const char* FIND_ITEM = "find_item";
  static constexpr const char* HINT_USE = "hint_use";
  static constexpr const char* LEVEL_FINISH = "level_finish";
  static constexpr const char* LEVEL_START = "level_start";
  static constexpr const char* LIFE_FLOW = "life_flow";
  static constexpr const char* MISSCLICK = "missclick";
  static constexpr const char* RATE_US = "rate_us";
  static constexpr const char* SETTINGS = "settings";
  static constexpr const char* TUTORIAL = "tutorial";
  static constexpr const char* ZOOM_USE = "zoom_use";
  static constexpr const char* OPEN_WINDOW = "open_window";
  static constexpr const char* POP_UP = "pop_up";
  static constexpr const char* APP_START = "01_app_start";
  static constexpr const char* INIT_START = "02_init_start";
  static constexpr const char* INIT_FINISH = "03_init_finish";
  static constexpr const char* MAIN_SCREEN_SHOWN = "06_main_screen_shown";
  static constexpr const char* VIDEO_ADS_AVAILABLE = "video_ads_available";
  static constexpr const char* VIDEO_ADS_STARTED = "video_ads_started";
  static constexpr const char* VIDEO_ADS_WATCH = "video_ads_watch";
};

}  // namespace game
