#pragma once
// The product ids the code names: the offers' bundles, the lives refill and the market's packs.
namespace game {

struct Products {
  static constexpr const char* NO_ADS = "no_ads";
  static constexpr const char* ALL_LIVES = "all_lives";
  static constexpr const char* MORE_HINTS_BUNDLE = "more_clues_bundle";
  static constexpr const char* INFINITE_LIVES_BUNDLE = "infinite_lives_bundle";
  static constexpr const char* NEWBIE_SET_BUNDLE = "newbie_set_bundle";
  static constexpr const char* NEWBIE_SET_BUNDLE_DISCOUNT_50 = "newbie_set_bundle_discount_50";
  static constexpr const char* SLEUTH_BUNDLE = "sleuth_bundle";
  static constexpr const char* DETECTIVE_BUNDLE = "detective_bundle";
  static constexpr const char* ADD_TIME_PACK = "add_time_pack";
  static constexpr const char* HELP_FIND_PACK = "help_find_pack";
};

}  // namespace game
