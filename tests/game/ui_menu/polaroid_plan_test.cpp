// What the polaroid animates on the return to the menu, including a win and a rewarded extra star
// that land in two star ranges.
#include <gtest/gtest.h>

#include "game/ui/tabs/regular/polaroid_plan.h"

namespace game::ui_menu_test {
namespace {

// Two adjoining ranges of five stars that share the value 5: reaching it completes the kitchen,
// and counting on from it belongs to the garden.
std::vector<StuffProgression> Ranges() {
  StuffProgression kitchen;
  kitchen.From = 0;
  kitchen.To = 5;
  kitchen.Image = "kitchen";
  StuffProgression garden;
  garden.From = 5;
  garden.To = 10;
  garden.Image = "garden";
  return {kitchen, garden};
}

// The before and now fields are star totals, while from, to and max count inside one picture.
// Going from 9 to 10 stars is therefore 4 to 5 out of 5 in the garden, as 9 - 5 = 4.
struct PlanCase {
  const char* name;
  int32_t before;
  int32_t now;
  PolaroidPlan::Kind kind;
  int32_t from, to, max;
  const char* image;
};

class PolaroidPlanCases : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PolaroidPlanCases, TheBarRunsInsideThePictureThePolaroidShowed) {
  const PlanCase& c = GetParam();
  const PolaroidPlan plan = PlanPolaroidAnimation(Ranges(), c.before, c.now);
  EXPECT_EQ(plan.kind, c.kind);
  EXPECT_EQ(plan.from, c.from);
  EXPECT_EQ(plan.to, c.to);
  EXPECT_EQ(plan.max, c.max);
  EXPECT_EQ(plan.image, c.image);
  // These bounds hold for any plan, so a new row with wrong expected numbers still fails here.
  EXPECT_GE(plan.from, 0);
  EXPECT_LE(plan.to, plan.max);
}

using K = PolaroidPlan::Kind;
// From 4 to 6 the plan stays with the kitchen and stops at 5, leaving the sixth star out of this
// bar. Kinds without a bar expect zeros and an empty image.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolaroidPlanCases,
    ::testing::Values(PlanCase{"NoNewStar", 3, 3, K::NoNewStar, 0, 0, 0, ""},
                      PlanCase{"OneStar", 2, 3, K::Progress, 2, 3, 5, "kitchen"},
                      PlanCase{"WinAndExtraStarInOneRange", 1, 3, K::Progress, 1, 3, 5, "kitchen"},
                      PlanCase{"LastStarCompletes", 4, 5, K::Completed, 4, 5, 5, "kitchen"},
                      PlanCase{"WinAndExtraStarAcrossTwoRanges", 4, 6, K::Completed, 4, 5, 5, "kitchen"},
                      PlanCase{"SecondPictureCompletes", 9, 10, K::Completed, 4, 5, 5, "garden"},
                      PlanCase{"BeyondTheLastPicture", 10, 11, K::InDevelop, 0, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::ui_menu_test
