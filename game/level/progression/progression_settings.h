#pragma once
// The settings of long-term progress, content/settings/progression.json:
//
//   {"RegularLevelSettings": {"progresses": [{"From": 1, "To": 4}, {"From": 4, "To": 7}]},
//    "StarsProgression": {"Progresses": [{"From": 0, "To": 5, "Image": "sprites/rooms/kitchen_polaroid"},
//                                        {"From": 5, "To": 10, "Image": "sprites/rooms/garden_polaroid"}],
//                         "MinStarsToUnlockStuff": 5}}
//
// Checked at load, each failure a JsonError naming the file, the JSON path and the rule:
// - every range has To > From (an empty range would divide by zero in the fill reads);
// - level ranges start at 1 and each starts where the one before ends;
// - star ranges start at 0, are contiguous, and each names its Image;
// - with two star ranges or more, MinStarsToUnlockStuff equals the From of the second one (the rooms
//   tab opens exactly when the first room picture is complete).
// An absent block or list keeps the code defaults (no ranges, 5 stars to unlock) and is not checked.
#include <cstdint>
#include <vector>

#include "game/level/progression/progression.h"
#include "platform/json/object_reader.h"

namespace game {

struct ProgressionSettings {
  std::vector<Progression> progresses;  // over regular level numbers, in the editor's order

  static ProgressionSettings Read(platform::json::ObjectReader& reader);
};

struct StuffProgressionSettings {
  std::vector<StuffProgression> Progresses;  // over star counts
  int32_t MinStarsToUnlockStuff = 5;

  static StuffProgressionSettings Read(platform::json::ObjectReader& reader);
};

// The file as a whole; ProgressionManagerInstaller hands each block to its service.
struct ProgressionManagerSettings {
  static constexpr const char* kContentKey = "settings/progression";

  ProgressionSettings RegularLevelSettings;
  StuffProgressionSettings StarsProgression;

  static ProgressionManagerSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
