// Hidden items: sorting orders, collecting and denying.
#include "game/level/data/level_sorting_orders.h"
#include "game/level/gradients/level_item_gradient.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_stuff_item.h"
#include "level_items_fixture.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/scene/core.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/touch/selectable.h"

namespace {

using namespace game;
using platform::Color;
using platform::physics::PolygonCollider2D;
using platform::scene::GameObject;
using platform::scene::SortingGroup;
using platform::scene::SpriteRenderer;

// A 1 x 1 square around the node's origin, used as the collider of both kinds of item.
const std::vector<platform::Vector2> kSquare{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

class LevelItemTest : public level_items_test::LevelItemsFixture {
 protected:
  // An item as the translator lays it out, with a highlight child as the level resource adds it.
  LevelItem& MakeItem(int id) {
    // The tests read spriteRenderer, the collider and selectableByFinger from the item though
    // nothing here assigns them; the item picks them up from the components on its own node. Only
    // the highlight on the child node is linked by hand.
    GameObject& node = GameObject::Create("frog_" + std::to_string(id));
    // The order equals the id, so an item made with 42 must show 42 wherever a test expects its
    // order to be untouched.
    node.AddComponent<SpriteRenderer>().SetSortingOrder(id);
    node.AddComponent<PolygonCollider2D>().SetPoints(kSquare);
    node.AddComponent<platform::touch::Selectable>();
    auto& item = node.AddComponent<LevelItem>();
    item.id = id;
    GameObject& highlight = GameObject::Create("Highlight", &node.transform());
    highlight.AddComponent<SortingGroup>();
    item.itemGradient = &highlight.AddComponent<LevelItemGradient>();
    // Starts switched off, so that a test can tell whether collecting turned the highlight on.
    highlight.SetActive(false);
    return item;
  }
  // Needs an item whose itemGradient is set, as MakeItem leaves it.
  static SortingGroup& GroupOf(LevelItem& item) { return *item.itemGradient->sortingGroup(); }
};

// Runs the four combinations of collected and above UI twice, without and with gradient. Without
// gradient the order goes to the sprite renderer, with gradient to the highlight's sorting group,
// and the other of the two must keep what it had.
TEST_F(LevelItemTest, SetSortingOrderPicksTheOrderAndTheRendererOrHighlightItApplies) {
  struct Case {
    bool isAboveUI;
    bool isCollected;
    int order;
  };
  // An item that is neither collected nor above the UI falls back to its own id, here 42; the
  // other three rows take a fixed order that doesn't depend on the id.
  const Case cases[] = {
      {false, false, 42},
      {false, true, LevelSortingOrders::ABOVE_FOREGROUND_ITEMS},
      {true, false, LevelSortingOrders::ABOVE_UI_ITEMS},
      {true, true, LevelSortingOrders::ABOVE_UI_FOREGROUND_ITEMS},
  };
  for (bool gradient : {false, true}) {
    for (const Case& c : cases) {
      LevelItem& item = MakeItem(42);
      item.SetIsGradient(gradient);
      // A marker value, so that a group nobody touched can be told from one that was given an
      // order.
      GroupOf(item).SetSortingOrder(-7);
      item.SetSortingOrder(c.isCollected, c.isAboveUI);
      const int rendererOrder = item.spriteRenderer->SortingOrder();
      const int groupOrder = GroupOf(item).SortingOrder();
      SCOPED_TRACE(testing::Message() << "gradient " << gradient << ", above UI " << c.isAboveUI << ", collected "
                                      << c.isCollected);
      EXPECT_EQ(gradient ? groupOrder : rendererOrder, c.order);
      // With gradient the renderer still has the 42 from MakeItem; without it the group still has
      // the -7 set above.
      EXPECT_EQ(gradient ? rendererOrder : groupOrder, gradient ? 42 : -7) << "the other one moved too";
    }
  }
}

TEST_F(LevelItemTest, CollectSwitchesColliderAndSelectableOffAndReportsTheItemOnce) {
  LevelItem& item = MakeItem(5);
  // Set before Collect, which paints the sprite with this colour when there is no gradient.
  item.itemsColor = Color(1.0f, 0.8f, 0.3f, 1.0f);
  std::vector<SelectableItem*> collected;
  auto connection = item.onCollected.Subscribe([&](SelectableItem& found) { collected.push_back(&found); });

  item.Collect();
  EXPECT_TRUE(item.IsCollected());
  EXPECT_FALSE(item.Collider2D()->Enabled());
  EXPECT_FALSE(item.selectableByFinger->Enabled());
  // An assertion that ends the test, since the next line reads the first element.
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_EQ(collected[0], &item);
  EXPECT_EQ(item.spriteRenderer->SortingOrder(), LevelSortingOrders::ABOVE_FOREGROUND_ITEMS);
  EXPECT_EQ(item.spriteRenderer->Color(), item.itemsColor);
  EXPECT_FALSE(item.itemGradient->gameObject().ActiveSelf()) << "the highlight showed without gradient";
  // The callback holds a reference to the local vector, so it is taken off before the vector goes.
  item.onCollected.Unsubscribe(connection);
}

// The counterpart of the test above: the sprite is switched off in favour of the highlight, and
// the raised order goes to the highlight's group while the hidden renderer stays at 5.
TEST_F(LevelItemTest, CollectingWithGradientHidesTheSpriteAndLiftsTheHighlight) {
  LevelItem& item = MakeItem(5);
  item.SetIsGradient(true);
  item.Collect();
  EXPECT_FALSE(item.spriteRenderer->Enabled());
  EXPECT_TRUE(item.itemGradient->gameObject().ActiveSelf());
  EXPECT_EQ(GroupOf(item).SortingOrder(), LevelSortingOrders::ABOVE_FOREGROUND_ITEMS);
  EXPECT_EQ(item.spriteRenderer->SortingOrder(), 5);
}

// Unlike Collect, which switches off both the collider and the selectable, Enable(false) leaves
// the selectable on and the item uncollected.
TEST_F(LevelItemTest, EnableSwitchesOnlyTheCollider) {
  LevelItem& item = MakeItem(3);
  item.Enable(false);
  EXPECT_FALSE(item.Collider2D()->Enabled());
  EXPECT_TRUE(item.selectableByFinger->Enabled());
  EXPECT_FALSE(item.IsCollected());
}

// With gradients on but no highlight to show (the settings name no highlight template, or it went),
// a found animal must not vanish: it keeps its sprite and takes the flat found colour instead.
TEST_F(LevelItemTest, AnItemWithoutHighlightCollectsWithGradientAndKeepsItsSpriteInTheFoundColour) {
  for (const bool highlightMade : {false, true}) {
    SCOPED_TRACE(highlightMade ? "highlight destroyed" : "no highlight made");
    LevelItem& item = MakeItem(3);
    // Both passes destroy the highlight. The first also clears the item's link, while the second
    // leaves it set, so the item has to notice by itself that the highlight is gone.
    platform::scene::Destroy(item.itemGradient->gameObject());
    if (!highlightMade) item.itemGradient = nullptr;
    item.itemsColor = Color(0.2f, 0.9f, 0.4f, 1.0f);
    item.SetIsGradient(true);
    item.Collect();
    EXPECT_TRUE(item.IsCollected());
    EXPECT_TRUE(item.spriteRenderer->Enabled()) << "the found animal vanished";
    EXPECT_EQ(item.spriteRenderer->Color(), item.itemsColor);
    EXPECT_EQ(item.spriteRenderer->SortingOrder(), LevelSortingOrders::ABOVE_FOREGROUND_ITEMS);
  }
}

class LevelStuffItemTest : public level_items_test::LevelItemsFixture {
 protected:
  // Builds an item with two fills and one outline in separate lists, so the tests can see which
  // list a colour reaches. The renderers sit on child nodes, while the collider and the selectable
  // are on the item's node.
  LevelStuffItem& MakeStuffItem() {
    GameObject& node = GameObject::Create("cup_1");
    node.AddComponent<PolygonCollider2D>().SetPoints(kSquare);
    node.AddComponent<platform::touch::Selectable>();
    auto& item = node.AddComponent<LevelStuffItem>();
    for (int i = 0; i < 2; ++i) {
      auto& fill = GameObject::Create("Fill" + std::to_string(i), &node.transform()).AddComponent<SpriteRenderer>();
      item.renderers.emplace_back(&fill);
    }
    item.outlines.emplace_back(&GameObject::Create("Outline0", &node.transform()).AddComponent<SpriteRenderer>());
    return item;
  }
};

// A denied item ends up as untappable as a collected one, but it doesn't count as found and
// onCollected stays silent.
TEST_F(LevelStuffItemTest, DoDenyBlocksTapsButLeavesTheItemUncollectedAndTintsTheFills) {
  LevelStuffItem& item = MakeStuffItem();
  int collected = 0;
  auto connection = item.onCollected.Subscribe([&](SelectableItem&) { ++collected; });
  const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
  item.DoDeny(grey);
  EXPECT_FALSE(item.IsCollected());
  EXPECT_EQ(collected, 0);
  EXPECT_FALSE(item.Collider2D()->Enabled());
  EXPECT_FALSE(item.selectableByFinger->Enabled());
  layers.Step(30);  // half a second
  // The tint runs over several frames, so the colours are compared only after it had time to
  // finish.
  for (const Color& c : item.GetColors()) EXPECT_EQ(c, grey);
  EXPECT_EQ(item.outlines[0]->Color(), Color::White()) << "the outline was tinted with the fills";
  item.onCollected.Unsubscribe(connection);
}

TEST_F(LevelStuffItemTest, DoCollectCollectsAndTintsTheFillsIn033Seconds) {
  LevelStuffItem& item = MakeStuffItem();
  const Color found(0.2f, 0.9f, 0.4f, 1.0f);
  item.DoCollect(found);
  EXPECT_TRUE(item.IsCollected());
  // At 60 frames a second 10 frames are about 0.17 s, halfway through the tint. The 15 further
  // frames below bring it to about 0.42 s, past the 0.33 s, where the colour must match exactly.
  layers.Step(10);
  EXPECT_NE(item.GetColors()[0], found) << "the tint jumped instead of taking 0.33 s";
  layers.Step(15);
  for (const Color& c : item.GetColors()) EXPECT_EQ(c, found);
}

// Colours and renderers are paired by index up to the shorter list. With two fills the third
// colour, green, is dropped; a list of one then changes the first fill and leaves the second blue.
TEST_F(LevelStuffItemTest, SetColorsFillsRenderersInOrderAndIgnoresExtraColours) {
  LevelStuffItem& item = MakeStuffItem();
  const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1);
  item.SetColors({red, blue, green});
  EXPECT_EQ(item.GetColors(), (std::vector<Color>{red, blue}));
  item.SetColors({green});
  EXPECT_EQ(item.GetColors(), (std::vector<Color>{green, blue}));
}

}  // namespace
