// Goal texts and previews (GoalsService) and the step panel (GoalStepsViewModel).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/svg/svg_manager.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/kit/colors.h"
#include "game/ui/screens/goal_steps_view_model.h"
#include "game/ui/screens/goal_ui.h"
#include "game/ui/screens/stuff_hud.h"
#include "platform/scene/game_object.h"
#include "tests/game/ui_screens/ui_screens_fixture.h"

namespace game::ui_screens_test {
namespace {

class GoalsTest : public UIScreensFixture {
 protected:
  LevelStuffItem& Item(const std::string& name, const std::string& group) {
    auto& object = platform::scene::GameObject::Create("Item");
    auto& item = object.AddComponent<LevelStuffItem>();
    item.name = {name, true};
    item.Group = {group, true};
    return item;
  }
  static StuffGoal Goal(std::initializer_list<LevelStuffItem*> items) {
    StuffGoal goal;
    for (auto* item : items) goal.goals.emplace_back(item);
    return goal;
  }
  GoalStepUI& StepElement() {
    return createManager->InstantiateTemplateForComponent<GoalStepUI>(std::string_view("templates/ui/screens/goal_step"),
                                                                       screens->Root());
  }
};

TEST_F(GoalsTest, PluralTextsComeFromTheSharedNameElseTheGroup) {
  auto& donut1 = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& donut2 = Item("ITEM.STUFF.BAKERY.DONUT", "item.stuff.bakery");
  auto& pretzel = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  auto& nameless = Item("", "item.stuff.bakery");
  auto& bare = Item("", "");
  struct Case {
    std::vector<LevelStuffItem*> items;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{&donut1}, "Doughnut"},
      {{&donut1, &donut2}, "Doughnuts"},       // names equal with case ignored
      {{&donut1, &pretzel}, "Pastries"},       // names differ: the group's plural
      {{&nameless}, "Pastry"},
      {{&bare, &bare}, ""},
  };
  for (const auto& c : cases) {
    std::vector<platform::Ref<LevelStuffItem>> items;
    for (auto* item : c.items) items.emplace_back(item);
    EXPECT_EQ(goals->GetPluralText(items), c.text) << c.items.size() << " items, expected " << c.text;
  }
  EXPECT_EQ(goals->GetPluralText(pretzel), "Pretzel");
  EXPECT_EQ(goals->GetPluralText(nameless), "Pastry");
  EXPECT_EQ(goals->GetPluralText(bare), "");
}

TEST_F(GoalsTest, TheStepPanelMovesOnOnlyWhenTheWholeGoalIsCollectedAndFillsAfterTheLast) {
  auto& a1 = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& a2 = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& b = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  GoalStepUI& element = StepElement();
  auto steps = std::make_shared<GoalStepsViewModel>(goals, game.Resolve<LocalizationSystem>());
  steps->SetGoals(element, {Goal({&a1, &a2}), Goal({&b})});
  EXPECT_EQ(element.StepCountText(), "Step: 1/2");
  EXPECT_FLOAT_EQ(element.Fill(), 0.0f);
  EXPECT_EQ(element.Text(), "Doughnut");
  EXPECT_EQ(element.CountText(), "0/2");

  a1.Collect();
  EXPECT_EQ(steps->CurrentGoalIndex(), 0);
  EXPECT_EQ(element.CountText(), "1/2");
  a2.Collect();
  EXPECT_EQ(steps->CurrentGoalIndex(), 1);
  EXPECT_EQ(element.StepCountText(), "Step: 2/2");
  EXPECT_LT(element.Fill(), 0.5f) << "the bar fills over its tween";
  game.Step(game.FramesFor(GoalStepsViewModel::kFillSeconds + 0.05));
  EXPECT_FLOAT_EQ(element.Fill(), 0.5f);
  EXPECT_EQ(element.Text(), "Pretzel");
  EXPECT_EQ(element.CountText(), "");  // one item: no count
  b.Collect();
  game.Step(game.FramesFor(GoalStepsViewModel::kFillSeconds + 0.05));
  EXPECT_FLOAT_EQ(element.Fill(), 1.0f);
}

TEST_F(GoalsTest, TheStepPanelKeepsOnePreviewAndRemovesItsLastOneWhenItGoes) {
  auto& a = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& b = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  GoalStepUI& element = StepElement();
  auto steps = std::make_shared<GoalStepsViewModel>(goals, game.Resolve<LocalizationSystem>());
  steps->SetGoals(element, {Goal({&a}), Goal({&b})});
  ASSERT_EQ(goals->Previews().size(), 1u);
  platform::Ref<platform::scene::GameObject> first(steps->CurrentPreview());
  EXPECT_EQ(first->transform().Parent(), element.Icon());

  a.Collect();
  ASSERT_EQ(goals->Previews().size(), 1u);
  EXPECT_FALSE(first.IsAlive());
  platform::Ref<platform::scene::GameObject> last(steps->CurrentPreview());
  ASSERT_TRUE(last.IsAlive());

  // The view model goes with its screen: its last preview goes too and is no longer listed.
  steps.reset();
  EXPECT_FALSE(last.IsAlive());
  EXPECT_TRUE(goals->Previews().empty());
  // Items collected afterwards reach no handler.
  b.Collect();
  EXPECT_TRUE(goals->Previews().empty());
}

TEST_F(GoalsTest, APreviewIsOneOfTheSVGCopiesSoTheDragAndTheHUDHideReachIt) {
  auto svg = game.Resolve<SVGManager>();
  auto& a = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  GoalStepUI& element = StepElement();
  auto steps = std::make_shared<GoalStepsViewModel>(goals, game.Resolve<LocalizationSystem>());
  steps->SetGoals(element, {Goal({&a})});
  ASSERT_NE(steps->CurrentPreview(), nullptr);
  ASSERT_EQ(svg->SVGs().size(), 1u);
  EXPECT_EQ(&svg->SVGs()[0]->gameObject(), steps->CurrentPreview());
  EXPECT_EQ(svg->SVGs()[0]->Collider2D(), nullptr) << "a preview cannot be hit";

  steps->Dispose();
  EXPECT_TRUE(goals->Previews().empty());
  EXPECT_TRUE(svg->SVGs().empty()) << "disposing the panel removes its preview from the copies too";
}

}  // namespace
}  // namespace game::ui_screens_test

namespace game::ui_screens_test {
namespace {

// The silhouette pack's goal icons: colour tweens to the found look, scoped item subscriptions and
// the preview handed back when the icon goes.
class GoalIconsTest : public GoalsTest {
 protected:
  GoalPackUI& SilhouettePack() {
    return createManager->InstantiateTemplateForComponent<GoalPackUI>(
        std::string_view("templates/ui/screens/goal_pack_silhouette"), screens->Root());
  }
  std::vector<GoalSilhouetteUI*> Icons(GoalPackUI& pack) {
    return pack.gameObject().GetComponentsInChildren<GoalSilhouetteUI>();
  }
  void Settle() { game.Step(game.FramesFor(GoalUI::kColorSeconds + 0.05)); }
};

TEST_F(GoalIconsTest, AnIconTweensToTheFoundLookAtItsFirstItemAndLeavesTheOthersNormal) {
  auto& a = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& b = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  GoalPackUI& pack = SilhouettePack();
  pack.SetGoals({Goal({&a}), Goal({&b})}, goals);
  std::vector<GoalSilhouetteUI*> icons = Icons(pack);
  ASSERT_EQ(icons.size(), 2u) << "the extra slots are off";
  Settle();
  for (auto* icon : icons) {
    EXPECT_EQ(icon->Background()->Color(), Colors::ButtonNormal);
    EXPECT_EQ(icon->Frame()->Color(), Colors::ButtonFrameOn);
    EXPECT_FALSE(icon->IsChecked());
  }
  EXPECT_EQ(goals->Previews().size(), 2u);

  a.Collect();
  EXPECT_NE(icons[0]->Background()->Color(), Colors::ButtonOn) << "the colour tweens, it does not jump";
  Settle();
  EXPECT_EQ(icons[0]->Background()->Color(), Colors::ButtonOn);
  EXPECT_EQ(icons[0]->Frame()->Color(), Colors::ButtonFrameOn);
  EXPECT_TRUE(icons[0]->IsChecked());
  EXPECT_EQ(icons[1]->Background()->Color(), Colors::ButtonNormal);
  EXPECT_FALSE(icons[1]->IsChecked());
}

TEST_F(GoalIconsTest, ADestroyedIconStopsListeningToItsItemsAndHandsItsPreviewBack) {
  auto& a = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& b = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  GoalPackUI& pack = SilhouettePack();
  pack.SetGoals({Goal({&a}), Goal({&b})}, goals);
  ASSERT_EQ(a.onCollected.HandlerCount(), 1u);
  ASSERT_EQ(b.onCollected.HandlerCount(), 1u);

  platform::scene::Destroy(pack.gameObject());
  EXPECT_EQ(a.onCollected.HandlerCount(), 0u);
  EXPECT_EQ(b.onCollected.HandlerCount(), 0u);
  EXPECT_TRUE(goals->Previews().empty());
  EXPECT_TRUE(game.Resolve<SVGManager>()->SVGs().empty()) << "the copies list lets the previews go too";
  a.Collect();  // reaches no handler of a dead icon
  game.Step(2);
}

TEST_F(GoalIconsTest, GivingAnIconANewGoalDropsTheOldItemsSubscriptions) {
  auto& a = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& b = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  GoalPackUI& pack = SilhouettePack();
  pack.SetGoals({Goal({&a})}, goals);
  pack.SetGoals({Goal({&b})}, goals);
  EXPECT_EQ(a.onCollected.HandlerCount(), 0u);
  EXPECT_EQ(b.onCollected.HandlerCount(), 1u);
  EXPECT_EQ(goals->Previews().size(), 1u) << "the first goal's preview went back";
  a.Collect();
  Settle();
  EXPECT_FALSE(Icons(pack)[0]->IsChecked());
}

}  // namespace
}  // namespace game::ui_screens_test
