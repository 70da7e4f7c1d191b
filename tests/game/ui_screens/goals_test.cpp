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
#include "platform/gui/rect_transform.h"
#include "platform/gui/text_layout.h"
#include "platform/render/font_library.h"
#include "platform/scene/game_object.h"
#include "tests/game/ui_screens/ui_screens_fixture.h"

namespace game::ui_screens_test {
namespace {

// Builds the items, goals and panels the tests work on. Items are scene objects carrying a name
// key and a group key, a goal refers to them, and a panel given goals follows each item's Collect.
// Text and counts are read straight after a collect, while tweened fills and colours need
// game.Step to run past the tween's length before an end value can be compared.
class GoalsTest : public UIScreensFixture {
 protected:
  // Each call makes a new scene object, so two items with equal keys are still collected
  // separately and count as two towards a goal.
  LevelStuffItem& Item(const std::string& name, const std::string& group) {
    auto& object = platform::scene::GameObject::Create("Item");
    auto& item = object.AddComponent<LevelStuffItem>();
    item.name = {name, true};
    item.Group = {group, true};
    return item;
  }
  // Keeps the order of the list, so the front of goals is the first item passed. Tests that
  // compare a tile's goal with its target rely on that.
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

// The text comes from the name key when all items share it, and otherwise from the group key. The
// number of items then picks singular or plural: one donut gives "Doughnut", two give "Doughnuts",
// and a donut with a pretzel falls back to the group's "Pastries".
TEST_F(GoalsTest, PluralTextsComeFromTheSharedNameElseTheGroup) {
  auto& donut1 = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& donut2 = Item("ITEM.STUFF.BAKERY.DONUT", "item.stuff.bakery");
  auto& pretzel = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  // With no name key of its own, this item must take its text from the group: "Pastry" when alone.
  auto& nameless = Item("", "item.stuff.bakery");
  // Neither key is set, so there is nothing to look up and the result must be an empty text, even
  // for two such items whose names are equal.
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
  // The form for a single item follows the same order: name, then group, then an empty text.
  EXPECT_EQ(goals->GetPluralText(pretzel), "Pretzel");
  EXPECT_EQ(goals->GetPluralText(nameless), "Pastry");
  EXPECT_EQ(goals->GetPluralText(bare), "");
}

// The index counts from 0 and the step text from 1, so index 0 of two goals reads "Step: 1/2". The
// bar shows finished goals over all goals: 0/2 at the start, 1/2 after the donuts, 2/2 after the
// pretzel.
TEST_F(GoalsTest, TheStepPanelMovesOnOnlyWhenTheWholeGoalIsCollectedAndFillsAfterTheLast) {
  auto& a1 = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& a2 = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& b = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  GoalStepUI& element = StepElement();
  auto steps = std::make_shared<GoalStepsViewModel>(goals, game.Resolve<LocalizationSystem>());
  steps->SetGoals(element, {Goal({&a1, &a2}), Goal({&b})});
  EXPECT_EQ(element.StepCountText(), "Step: 1/2");
  EXPECT_FLOAT_EQ(element.Fill(), 0.0f);
  // The name stays singular although the goal has two items; the separate count tells how many are
  // needed.
  EXPECT_EQ(element.Text(), "Doughnut");
  EXPECT_EQ(element.CountText(), "0/2");

  a1.Collect();
  // One of two donuts leaves the goal open: the count moves to "1/2" while the step stays where it
  // is.
  EXPECT_EQ(steps->CurrentGoalIndex(), 0);
  EXPECT_EQ(element.CountText(), "1/2");
  a2.Collect();
  EXPECT_EQ(steps->CurrentGoalIndex(), 1);
  EXPECT_EQ(element.StepCountText(), "Step: 2/2");
  // Read before any frame has run since the second donut, so the bar must not have reached its new
  // share yet.
  EXPECT_LT(element.Fill(), 0.5f) << "the bar fills over its tween";
  // The extra 0.05 s carries the clock past the end of the tween, so that the exact end value can
  // be compared.
  game.Step(game.FramesFor(GoalStepsViewModel::kFillSeconds + 0.05));
  EXPECT_FLOAT_EQ(element.Fill(), 0.5f);
  EXPECT_EQ(element.Text(), "Pretzel");
  EXPECT_EQ(element.CountText(), "");  // one item: no count
  b.Collect();
  game.Step(game.FramesFor(GoalStepsViewModel::kFillSeconds + 0.05));
  // No goal follows the last one, so only the fill can show that it was finished: 2 of 2 gives
  // 1.0.
  EXPECT_FLOAT_EQ(element.Fill(), 1.0f);
}

// A bar fills by the share of its goal found (as a real number: a third is a third, not zero) and
// stops listening when it goes.
TEST_F(GoalsTest, AGoalBarFillsByTheShareFoundAndForgetsItsItemsWhenDestroyed) {
  auto& a = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& b = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& c = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& bar = createManager->InstantiateTemplateForComponent<GoalBarUI>(std::string_view("templates/ui/screens/goal_bar"),
                                                                       screens->Root());
  bar.SetGoal(Goal({&a, &b, &c}), "Doughnuts", *goals);
  EXPECT_EQ(bar.CountText(), "0/3");
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0.0f);

  // Runs just past the fill tween, so the checks after it see the end value and not one on the
  // way.
  const auto settle = [&] { game.Step(game.FramesFor(GoalBarUI::kFillSeconds + 0.05)); };
  a.Collect();
  EXPECT_EQ(bar.CountText(), "1/3");
  EXPECT_LT(bar.FillAmount(), 1.0f / 3.0f) << "the bar fills over its tween";
  settle();
  // A third has no exact float form and the value comes out of a tween, hence a tolerance here and
  // an exact comparison for 0 and 1.
  EXPECT_NEAR(bar.FillAmount(), 1.0f / 3.0f, 1e-4f);
  // Two finds with no frame between them: the second changes the target before the first fill has
  // moved, and the bar must still end at 3/3.
  b.Collect();
  c.Collect();
  settle();
  EXPECT_EQ(bar.CountText(), "3/3");
  EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f);

  auto& d = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  // The bar is bound to a fresh, uncollected item, so it has a live subscription at the moment it
  // is destroyed.
  bar.SetGoal(Goal({&d}), "Doughnut", *goals);
  platform::scene::Destroy(bar.gameObject());
  d.Collect();  // would reach a destroyed bar if it still listened
  // One more frame gives any tween or handler left behind by the bar a chance to run.
  game.Step();
}

// The service lists one preview for the whole panel, not one per goal: moving to the next step
// must destroy the old preview before or as the new one is made, and the end of the view model
// must clear the last.
TEST_F(GoalsTest, TheStepPanelKeepsOnePreviewAndRemovesItsLastOneWhenItGoes) {
  auto& a = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& b = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  GoalStepUI& element = StepElement();
  auto steps = std::make_shared<GoalStepsViewModel>(goals, game.Resolve<LocalizationSystem>());
  steps->SetGoals(element, {Goal({&a}), Goal({&b})});
  ASSERT_EQ(goals->Previews().size(), 1u);
  // A Ref can still be asked IsAlive after its object is destroyed, which a plain pointer could
  // not.
  platform::Ref<platform::scene::GameObject> first(steps->CurrentPreview());
  EXPECT_EQ(first->transform().Parent(), element.Icon());

  // The first goal has a single item, so this one find completes it and swaps the preview. The
  // list size stays 1, and only the dead first Ref shows that the object was replaced.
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

// The preview is registered with SVGManager as well as with the goals service, so code that walks
// the SVG list also reaches it. Both lists must let it go together.
TEST_F(GoalsTest, APreviewIsOneOfTheSVGCopiesSoTheDragAndTheHUDHideReachIt) {
  auto svg = game.Resolve<SVGManager>();
  auto& a = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  GoalStepUI& element = StepElement();
  auto steps = std::make_shared<GoalStepsViewModel>(goals, game.Resolve<LocalizationSystem>());
  steps->SetGoals(element, {Goal({&a})});
  ASSERT_NE(steps->CurrentPreview(), nullptr);
  ASSERT_EQ(svg->SVGs().size(), 1u);
  // Compares addresses: the listed copy and the panel's preview are the same game object, not two
  // that look alike.
  EXPECT_EQ(&svg->SVGs()[0]->gameObject(), steps->CurrentPreview());
  EXPECT_EQ(svg->SVGs()[0]->Collider2D(), nullptr) << "a preview cannot be hit";

  // The view model is still held by steps here, so the cleanup has to come from Dispose itself and
  // not from the last reference going away.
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
  // Call this after SetGoals: slots that are switched off are not returned, so a pack given two
  // goals yields two icons even though it has five slots.
  std::vector<GoalSilhouetteUI*> Icons(GoalPackUI& pack) {
    return pack.gameObject().GetComponentsInChildren<GoalSilhouetteUI>();
  }
  GoalPackUI& Pack(const std::string& key) {
    return createManager->InstantiateTemplateForComponent<GoalPackUI>(std::string_view(key), screens->Root());
  }
  GoalPackUI& TextPack() { return Pack("templates/ui/screens/goal_pack"); }
  // Both steps fail loudly: at() throws for an index past the slots, and the cast to a reference
  // throws if the icon is of another kind, so a wrong template cannot be read as a text tile.
  static GoalTextUI& TextIcon(GoalPackUI& pack, size_t i) {
    return dynamic_cast<GoalTextUI&>(*pack.GoalIcons().at(i).Get());
  }
  // The icon needs a child named "Check"; the result of Find is used without a test for null.
  static bool IsCheckShown(GoalUI& icon) { return icon.transform().Find("Check")->gameObject().ActiveSelf(); }
  // Runs past the colour tween, so that colours can be compared exactly.
  void Settle() { game.Step(game.FramesFor(GoalUI::kColorSeconds + 0.05)); }
};

TEST_F(GoalIconsTest, ATextTileNamesItsGoalAndTakesTheFoundColoursAtItsFind) {
  auto& a = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& b = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  auto& c = Item("item.stuff.bakery.croissant", "item.stuff.bakery");
  GoalPackUI& pack = TextPack();
  pack.SetGoals({Goal({&a}), Goal({&b})}, goals);
  GoalTextUI& found = TextIcon(pack, 0);
  GoalTextUI& other = TextIcon(pack, 1);
  EXPECT_EQ(found.Text()->Text(), "Doughnut");
  EXPECT_EQ(other.Text()->Text(), "Pretzel");

  // One coloured part of a tile with its colour in each look. The name is used only in failure
  // messages; read is a plain function pointer, which the lambdas in the table can become because
  // they capture nothing.
  struct Piece {
    const char* name;
    platform::Color (*read)(GoalTextUI&);
    platform::Color normal;
    platform::Color checked;
  };
  // The frame has the same colour in both looks, so a find must leave it alone, while the
  // background goes to ButtonOn and the text to white.
  const Piece pieces[] = {
      {"background", [](GoalTextUI& t) { return t.Background()->Color(); }, Colors::ButtonNormal, Colors::ButtonOn},
      {"frame", [](GoalTextUI& t) { return t.Frame()->Color(); }, Colors::ButtonFrameOn, Colors::ButtonFrameOn},
      {"text", [](GoalTextUI& t) { return t.Text()->Color(); }, Colors::ButtonFrameOn, platform::Color::White()},
  };
  // Checks the colours, the check mark and the IsChecked flag together, so a tile that changes
  // only some of them fails.
  auto expectLook = [&](GoalTextUI& tile, bool checked, const char* when) {
    for (const Piece& piece : pieces) {
      EXPECT_EQ(piece.read(tile), checked ? piece.checked : piece.normal) << piece.name << " " << when;
    }
    EXPECT_EQ(IsCheckShown(tile), checked) << when;
    EXPECT_EQ(tile.IsChecked(), checked) << when;
  };
  Settle();
  expectLook(found, false, "before the find");
  a.Collect();
  Settle();
  expectLook(found, true, "after the find");
  // The second tile shares the group but not the item, so the find of the first must not reach it.
  expectLook(other, false, "of the goal still to find");

  // A found tile given a new goal is back to its normal look with the new name.
  pack.SetGoals({Goal({&c})}, goals);
  Settle();
  expectLook(found, false, "with a new goal");
  EXPECT_EQ(found.Text()->Text(), "Croissant");
}

TEST_F(GoalIconsTest, APackSwitchesOffTheIconsPastItsGoalsAndBackOnWhenItGetsMore) {
  // Five targets are enough to fill the larger pack. The items outlive both packs, so each pack is
  // given the same ones.
  std::vector<StuffGoal> targets;
  for (const char* name : {"donut", "pretzel", "croissant", "pastry", "cinnamonroll"}) {
    targets.push_back(Goal({&Item(std::string("item.stuff.bakery.") + name, "item.stuff.bakery")}));
  }
  struct Case {
    const char* key;
    size_t icons;
  };
  const Case cases[] = {{"templates/ui/screens/goal_pack", 3}, {"templates/ui/screens/goal_pack_silhouette", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    GoalPackUI& pack = Pack(c.key);
    ASSERT_EQ(pack.GoalIcons().size(), c.icons);
    // The counts first shrink to nothing and then grow again: 3, 1, 0, 2 for the text pack and 5,
    // 1, 0, 4 for the silhouettes. The last one proves that icons switched off earlier come back
    // on.
    for (size_t count : {c.icons, size_t{1}, size_t{0}, c.icons - 1}) {
      SCOPED_TRACE(count);
      pack.SetGoals(std::vector<StuffGoal>(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(count)), goals);
      // GoalIcons keeps its slots whether they are on or off, so the loop can visit all of them.
      // With 2 goals in 3 slots, icons 0 and 1 are on and icon 2 is off.
      for (size_t i = 0; i < c.icons; ++i) {
        GoalUI& icon = *pack.GoalIcons()[i].Get();
        EXPECT_EQ(icon.gameObject().ActiveSelf(), i < count) << "icon " << i;
        if (i < count) {
          // Compares the item itself, so goals must land in slot order. A slot that is off is not
          // asked for its goal.
          EXPECT_EQ(icon.Goal().goals.front().Get(), targets[i].goals.front().Get()) << "icon " << i;
        }
      }
    }
    platform::scene::Destroy(pack.gameObject());
  }
}

// The longest names of both languages fit their tile at both screen sizes: the label shrinks and
// wraps, and the laid-out block stays inside the label's rectangle, which stays inside the tile.
TEST_F(GoalIconsTest, LongNamesInBothLanguagesFitTheirTextTile) {
  auto localization = game.Resolve<LocalizationSystem>();
  struct Case {
    const char* locale;
    const char* name;
    const char* group;
    const char* text;
  };
  // One row has no name key, so its text comes from the group and that longer wording is measured
  // too.
  const Case cases[] = {
      {"en", "item.stuff.clock.alarmclock", "item.stuff.clock", "Alarm clock"},
      {"en", "item.stuff.tool.screwdriver", "item.stuff.tool", "Screwdriver"},
      {"en", "item.stuff.bakery.cinnamonroll", "item.stuff.bakery", "Cinnamon roll"},
      {"ru", "item.stuff.bakery.cinnamonroll", "item.stuff.bakery", "Булочка с корицей"},
      {"ru", "", "item.stuff.cattreat", "Лакомство для кошки"},
      {"ru", "item.stuff.single.ladybug", "item.stuff.single", "Божья коровка"},
      {"ru", "item.stuff.tool.pliers", "item.stuff.tool", "Плоскогубцы"},
  };
  platform::render::FontLibrary fonts;
  GoalPackUI& pack = TextPack();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The locale is changed before SetGoals, so the tile looks its text up in that language.
    // IndexOf must find the locale, since its result is dereferenced directly.
    localization->ChangeLocale(*localization->Tables().Catalog().IndexOf(c.locale));
    pack.SetGoals({Goal({&Item(c.name, c.group)})}, goals);
    game.Step();  // lays the canvas out
    GoalTextUI& tile = TextIcon(pack, 0);
    platform::gui::Label& label = *tile.Text();
    // Stops here on a wrong text, because the size of some other string would prove nothing about
    // this one.
    ASSERT_EQ(label.Text(), c.text);
    // Corner 0 holds the smallest x and y and corner 2 the largest, so these two corners are
    // enough to compare all four sides.
    const auto tileCorners = tile.gameObject().GetComponent<platform::gui::RectTransform>()->WorldCorners();
    const auto labelCorners = label.gameObject().GetComponent<platform::gui::RectTransform>()->WorldCorners();
    EXPECT_GE(labelCorners[0].x, tileCorners[0].x);
    EXPECT_GE(labelCorners[0].y, tileCorners[0].y);
    EXPECT_LE(labelCorners[2].x, tileCorners[2].x);
    EXPECT_LE(labelCorners[2].y, tileCorners[2].y);
    const platform::Vector2 box = label.DrawRect().Size();
    for (float pixelsPerUnit : {0.5f, 1.0f}) {  // 540x960 and 1080x1920 against the 1080 reference
      const platform::gui::TextMetrics metrics = platform::gui::FontMetrics(fonts, pixelsPerUnit);
      const float size = label.ResolvedFontSize(metrics);
      const platform::gui::TextStyle style{size, label.Color(), label.Bold()};
      // Only the width is given to the layout, which wraps to it; the height is a result. A name
      // that needs too many lines therefore shows up in the check on block.size.y.
      const platform::gui::TextBlock block =
          platform::gui::LayoutText(platform::gui::ParseTextRuns(label.Text(), style), style, box.x, metrics);
      EXPECT_LE(block.size.x, box.x) << "at " << pixelsPerUnit << " px per unit, size " << size;
      EXPECT_LE(block.size.y, box.y) << "at " << pixelsPerUnit << " px per unit, size " << size;
      // The size is in canvas units, so it is turned into pixels first: at 0.5 pixels per unit the
      // font must be at least 20 units to reach 10 pixels.
      EXPECT_GE(size * pixelsPerUnit, 10.0f) << "readable";
    }
  }
}

TEST_F(GoalIconsTest, AnIconTweensToTheFoundLookAtItsFirstItemAndLeavesTheOthersNormal) {
  auto& a = Item("item.stuff.bakery.donut", "item.stuff.bakery");
  auto& b = Item("item.stuff.bakery.pretzel", "item.stuff.bakery");
  GoalPackUI& pack = SilhouettePack();
  pack.SetGoals({Goal({&a}), Goal({&b})}, goals);
  // Fetched after SetGoals has switched the unused slots off, so index 0 is the donut's icon and
  // index 1 the pretzel's.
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
  // No frame has run since the find, so the background cannot be at its end colour yet.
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
  // Exactly one handler each is the starting point; a count of 0 later then means that the icon's
  // own subscription was removed.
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

// The same icon is given goal a and then goal b. The first subscription and preview must go before
// or as the second are set up, or a later find of a would mark an icon that now shows b.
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
