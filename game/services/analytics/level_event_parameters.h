#pragma once
// The level facts the in-level analytics events carry, as plain values. The level fills them at the
// moment of the event (game/level/play/level_analytics_parameters.h); analytics never reads a level.
#include <cstdint>
#include <string>

namespace game {

// Which level is played: every in-level event names it.
struct LevelIdentityParameters {
  int32_t Number = 0;
  std::string Name;
  std::string Type;      // the analytics type: "cat" ... "sheep"
  std::string GameMode;  // "regular" or "hiddenstuff"
};

// How the search stands: what find_item, missclick and zoom_use share.
struct LevelSearchParameters {
  int32_t Time = 0;  // seconds since the last find
  int32_t RemainingItemsCount = 0;
  std::string RemainingItemsIds;  // the items still hidden, "cat_1;cat_4"
  int32_t MissClicks = 0;
};

}  // namespace game
