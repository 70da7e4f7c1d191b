/*
 * Turns two star counts into a bar animation inside the range that held the earlier count.
 */
#include "game/ui/tabs/regular/polaroid_plan.h"

#include <algorithm>

namespace game {

PolaroidPlan PlanPolaroidAnimation(const std::vector<StuffProgression>& ranges, int32_t starsBefore, int32_t starsNow) {
  PolaroidPlan plan;
  if (starsNow == starsBefore) return plan;
  const int before = FindProgressionIndex(ranges, starsBefore);
  if (before < 0) {
    plan.kind = PolaroidPlan::Kind::InDevelop;
    return plan;
  }
  const StuffProgression& range = ranges[static_cast<size_t>(before)];
  plan.max = range.To - range.From;
  plan.image = range.Image;
  plan.from = std::clamp(starsBefore - range.From, 0, plan.max);
  // `To` is exclusive: in [0, 5), going from 4 to 5 or 6 completes the picture at 5/5, while 2 to
  // 4 only runs 2/5 to 4/5.
  if (starsNow >= range.To) {
    plan.kind = PolaroidPlan::Kind::Completed;
    plan.to = plan.max;
  } else {
    plan.kind = PolaroidPlan::Kind::Progress;
    plan.to = std::clamp(starsNow - range.From, 0, plan.max);
  }
  return plan;
}

}  // namespace game
