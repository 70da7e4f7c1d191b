#pragma once
// PlanPolaroidAnimation: what the regular tab's polaroid shows when the player comes back to the menu
// with `starsNow` stars after it last showed `starsBefore`.
//
//   auto plan = PlanPolaroidAnimation(settings->Progresses, 4, 6);
//   // Completed: the bar of [0, 5) runs 4/5 -> 5/5 with its picture, then the next picture shows 1/5
//
// The plan is read from the star ranges themselves, not from the stars service's "last range", so a
// win and a rewarded extra star that land in two ranges still complete the picture the polaroid was
// showing, and the bar never starts below 0 or above its range.
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/progression/progression.h"

namespace game {

struct PolaroidPlan {
  enum class Kind {
    NoNewStar,   // nothing to animate: the menu offers get their chance at once
    Completed,   // the picture being shown was filled: the completion animation
    Progress,    // the bar grows inside one picture
    InDevelop,   // beyond the last picture: only unblock
  };
  Kind kind = Kind::NoNewStar;
  int32_t from = 0;  // bar count where the animation starts
  int32_t to = 0;    // bar count where it ends
  int32_t max = 0;   // the bar's length
  std::string image; // the picture the animation runs on
};

PolaroidPlan PlanPolaroidAnimation(const std::vector<StuffProgression>& ranges, int32_t starsBefore, int32_t starsNow);

}  // namespace game
