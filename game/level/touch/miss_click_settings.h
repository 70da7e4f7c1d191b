#pragma once
// MissClickSettings: content/settings/touch.json, the numbers of the level's tap rules.
//
//   {"CooldownMissClick": 0.25, "LastClick": 4, "TimeBtwClicks": 0.5, "PenaltyTime": 5,
//    "CrossBarDuration": 2}
//
// Absent fields keep the code defaults below; an unknown member fails the load.
#include <cstdint>

#include "platform/json/object_reader.h"

namespace game {

struct MissClickSettings {
  static constexpr const char* kContentKey = "settings/touch";

  float CooldownMissClick = 0.25f;  // a miss this soon after the last processed one is swallowed
  int32_t LastClick = 4;            // the quick miss that brings the quick count to LastClick - 1 blocks
  float TimeBtwClicks = 0.5f;       // a miss this soon after the last counted one is a quick miss
  int32_t PenaltyTime = 5;          // seconds a regular miss costs
  float CrossBarDuration = 2.0f;    // length of a touch block and of its cross-bar effect

  static MissClickSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
