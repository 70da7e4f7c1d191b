/*
 * Gives the analytics events one shared vocabulary: text constants for parameter keys and fixed
 * values, plus four small functions that build a text around a number. Event constructors such as
 * LevelStartAnalyticEvent's use the key constants to fill their parameter maps, while ids,
 * reasons, results and actions come in from the sender as strings. Keys and values are the same
 * kind of constant, so the compiler accepts a value where a key belongs. Nothing here holds state
 * or needs setting up before use.
 */
#pragma once
// EventParameters: the parameter keys of the analytics events and the fixed values their senders
// pass, so that every sender spells a key or a value the way the reports group by it.
//
//   parameters.Add(EventParameters::LEVEL_NUMBER, number);
//   PopupAnalyticEvent(EventParameters::FAIL_DIALOG, EventParameters::USER, ShowResult::Clicked);
//   EventParameters::LIVES_EQUAL_N(1);     // "lives_equal_1"
//   EventParameters::N_STEP_START(3);      // "3_step_start"
#include <string>

namespace game {

// The constexpr static members are implicitly inline, so many source files can include this header
// without a separate definition. They are plain pointers: == between two of them compares
// addresses, not texts, so compare through std::string or std::string_view.
struct EventParameters {
  // The base parameters and the keys of the technical steps.
  static constexpr const char* HINT_SHOW_BALANCE = "hint_show_balance";
  static constexpr const char* HINT_TIME_BALANCE = "hint_time_balance";
  static constexpr const char* LIFE_BALANCE = "life_balance";
  static constexpr const char* PLAYTIME = "playtime";
  static constexpr const char* LEVEL_COUNT = "level_count";
  static constexpr const char* CHARACTER_PROGRESS = "character_progress";
  static constexpr const char* AVAILABLE_PROGRESS = "available_progress";
  // One text holds the player's whole set of tests, joined by "/": two tests read "s:a:1/s:b:2".
  // AB_GROUP_NAME below is a different key.
  static constexpr const char* AB_GROUP = "ab_group";
  // Shared by two kinds of event: a technical step puts its funnel name here ("01_app_start"), a
  // tutorial event its step text ("3_step_start").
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

  // The keys of the events' own parameters.
  static constexpr const char* AB_GROUP_NAME = "ab_group_name";
  // The same key text as ACTION further down: in one parameter map the two name a single entry,
  // and editing one constant leaves the other as it was.
  static constexpr const char* AB_ACTION = "action";
  // Counted from different starts: hint_use and missclick send the seconds since the last find,
  // level_finish the gameplay seconds on the level.
  static constexpr const char* TIME = "time";
  static constexpr const char* REMAINING_ITEMS_COUNT = "remaining_items_count";
  static constexpr const char* REMAINING_ITEMS_IDS = "remaining_items_ids";
  static constexpr const char* MISSCLICKS = "missclicks";
  // The missclick event sends a float, the charge for that one tap; level_finish sends a whole
  // number, the penalty seconds taken on the level.
  static constexpr const char* PENALTY_TIME = "penalty_time";
  static constexpr const char* BLOCK_COUNT = "block_count";
  static constexpr const char* ITEM_ID = "item_id";
  static constexpr const char* COORDINATES = "coordinates";
  static constexpr const char* LEVEL_NUMBER = "level_number";
  static constexpr const char* LEVEL_NAME = "level_name";
  static constexpr const char* LEVEL_TYPE = "level_type";
  static constexpr const char* GAME_MODE = "game_mode";
  static constexpr const char* HINT_NAME = "hint_name";
  static constexpr const char* TIME_LIMIT = "time_limit";
  static constexpr const char* PROGRESS = "progress";
  static constexpr const char* HINT_SHOW_USE = "hint_show_use";
  static constexpr const char* HINT_TIME_USE = "hint_time_use";
  // The value's form depends on the event: pop_up sends a ShowResult text ("clicked"),
  // level_finish an outcome ("win"), rate_us a number (5 for a rating of 4). Look at the event
  // name before reading it.
  static constexpr const char* RESULT = "result";
  static constexpr const char* VALUE = "value";
  static constexpr const char* REASON = "reason";
  static constexpr const char* BLOCK_CLICK = "block_click";
  static constexpr const char* SHOW_REASON = "show_reason";
  static constexpr const char* ACTION = "action";
  static constexpr const char* TAB_ID = "tab_id";
  static constexpr const char* POP_UP_ID = "pop_up_id";
  static constexpr const char* CONNECTION = "connection";
  static constexpr const char* PLACEMENT = "placement";
  static constexpr const char* AD_TYPE = "ad_type";

  // A/B group actions and the two game modes.
  static constexpr const char* ADD = "add";
  static constexpr const char* REMOVE = "remove";
  static constexpr const char* REGULAR = "regular";
  // One word here, but "hidden_stuff" with an underscore in the offer dialog's id below, so a
  // search for one text misses the other.
  static constexpr const char* HIDDEN_STUFF = "hiddenstuff";

  // Pop-up ids: every dialog's ends in "_dialog", the consent form's is "gdpr".
  static constexpr const char* GDPR = "gdpr";
  static constexpr const char* SETTINGS_DIALOG = "settings_dialog";
  static constexpr const char* NO_INTERNET_DIALOG = "no_internet_dialog";
  static constexpr const char* RESTART_DIALOG = "restart_dialog";
  static constexpr const char* EXIT_DIALOG = "exit_dialog";
  static constexpr const char* FAIL_DIALOG = "fail_dialog";
  static constexpr const char* REGULAR_FINISH_DIALOG = "regular_finish_dialog";
  static constexpr const char* STAFF_FINISH_DIALOG = "staff_finish_dialog";
  static constexpr const char* LIVES_DIALOG = "lives_dialog";
  static constexpr const char* ADS_BOOSTER_DIALOG = "ads_booster_dialog";
  static constexpr const char* AD_BREAK_DIALOG = "ad_break_dialog";
  static constexpr const char* REGULAR_OFFER_DIALOG = "regular_offer_dialog";
  static constexpr const char* HIDDEN_STUFF_OFFER_DIALOG = "hidden_stuff_offer_dialog";
  // The constant says INFINITY, the text sent says "infinite": search the reports for the text.
  static constexpr const char* INFINITY_LIVES_OFFER_DIALOG = "infinite_lives_offer_dialog";
  static constexpr const char* NO_ADS_OFFER_DIALOG = "no_ads_offer_dialog";
  static constexpr const char* MORE_HINTS_OFFER_DIALOG = "more_hints_offer_dialog";
  static constexpr const char* NEWBIE_SET_OFFER_DIALOG = "newbie_set_offer_dialog";
  static constexpr const char* SLEUTH_PACK_OFFER_DIALOG = "sleuth_pack_offer_dialog";
  static constexpr const char* DETECTIVE_PACK_OFFER_DIALOG = "detective_pack_offer_dialog";

  // The menu tabs.
  static constexpr const char* MARKET_TAB = "market_tab";
  static constexpr const char* REGULAR_TAB = "regular_tab";
  static constexpr const char* STUFF_TAB = "stuff_tab";

  // Pop-up results (the texts of ShowResult).
  static constexpr const char* SHOWED = "showed";
  // PopupAnalyticEvent::GetShowResult maps the enumerators to these four texts, so an edit here
  // changes what pop_up reports.
  static constexpr const char* CLOSED = "closed";
  static constexpr const char* CLICKED = "clicked";
  static constexpr const char* APPLIED = "applied";

  // Video ads: the ad types and the results of the three steps.
  static constexpr const char* AD_BANNER = "banner";
  static constexpr const char* AD_INTERSTITIAL = "interstitial";
  static constexpr const char* AD_REWARDED = "rewarded";
  static constexpr const char* SUCCESS = "success";
  static constexpr const char* NOT_AVAILABLE = "not_available";
  static constexpr const char* START = "start";
  static constexpr const char* WATCHED = "watched";
  static constexpr const char* CANCELED = "canceled";

  // Reasons: why a dialog or window opened, why the lives changed.
  static constexpr const char* FIRST_LAUNCH = "first_launch";
  // PopupAnalyticEvent stores its show reason as a plain string without checking it, so a constant
  // from this group and a text from LIVES_EQUAL_N are equally accepted.
  static constexpr const char* USER = "user";
  static constexpr const char* RESTORED = "restored";
  static constexpr const char* INTERRUPTED_GAME_PROCESS = "interrupted_game_process";
  static constexpr const char* RECOVERY = "recovery";
  static constexpr const char* GIVE_UP = "give_up";
  static constexpr const char* LEVEL_LEAVED = "level_leaved";
  static constexpr const char* LEVEL_FINISHED = "level_finished";
  static constexpr const char* LEVEL_COMPLETED = "level_completed";
  static constexpr const char* IS_READY_TO_SHOW = "is_ready_to_show";
  static constexpr const char* DISCONNECTED_IN_MENU = "disconnected_in_menu";
  static constexpr const char* DISCONNECTED_IN_GAME = "disconnected_in_game";
  static constexpr const char* DISCONNECTED_IN_SETTINGS = "disconnected_in_settings";
  static constexpr const char* AD_REQUIRED_BREAK = "ad_required_break";

  // The results of level_finish.
  static constexpr const char* WIN = "win";
  // LevelFinishParameters::Result is a plain string that the event copies as it is; use these
  // constants, since a misspelled outcome would be sent unnoticed.
  static constexpr const char* LOSE = "lose";
  static constexpr const char* LEAVE = "leave";
  static constexpr const char* RESTART = "restart";
  static constexpr const char* INTERRUPTED = "interrupted";

  // The hints of hint_use.
  static constexpr const char* SHOW_PART = "show_part";
  // Goes with the HintUseAnalyticsEvent constructor that takes no target; SHOW_PART goes with the
  // one that takes a HintTarget. The event does not check that the name and the constructor match.
  static constexpr const char* ADD_TIME = "add_time";

  // The settings switches.
  static constexpr const char* SOUND_ON = "sound_on";
  // The switch and its new state are one text under "action"; there is no separate key for on or
  // off.
  static constexpr const char* SOUND_OFF = "sound_off";
  static constexpr const char* MUSIC_ON = "music_on";
  static constexpr const char* MUSIC_OFF = "music_off";
  static constexpr const char* VIBRATION_ON = "vibration_on";
  static constexpr const char* VIBRATION_OFF = "vibration_off";

  // Texts made with a number, written in plain decimal: an offer's show reason ("lives_equal_1",
  // "hints_less_or_equal_2") and a tutorial step ("1_step_start", "1_step_completed").
  static std::string LIVES_EQUAL_N(int n) { return "lives_equal_" + std::to_string(n); }
  // The number is not range-checked: 0 gives "hints_less_or_equal_0", and a negative n keeps its
  // sign, "hints_less_or_equal_-1".
  static std::string HINTS_LESS_OR_EQUAL_N(int n) { return "hints_less_or_equal_" + std::to_string(n); }
  // The number leads and is not padded, so sorted as text "10_step_start" comes before
  // "2_step_start".
  static std::string N_STEP_START(int n) { return std::to_string(n) + "_step_start"; }
  // Use the same n as for N_STEP_START: the shared leading number is what ties "3_step_completed"
  // to "3_step_start".
  static std::string N_STEP_COMPLETED(int n) { return std::to_string(n) + "_step_completed"; }
};

}  // namespace game
