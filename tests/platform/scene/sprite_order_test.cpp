// The global draw order of sprites and sorting groups, and where sprites sit among canvases.
#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "platform/render/draw_list.h"
#include "sprite_test_fixture.h"

namespace sprite_test {
namespace {

using Names = std::vector<std::string>;

class SpriteOrderTest : public SpriteFixture {
 protected:
  // With the camera at z = -10 a sprite's distance is its z plus 10: 10 at z = 0 and 12 at z = 2.
  void SetUp() override { MakeCamera({0, 0, -10}, 2); }
};

TEST_F(SpriteOrderTest, EntriesSortByOrderThenFartherFirstThenCreationAndGroupsDrawTheirSubtreeTogether) {
  MakeSprite("A", 5, {0, 0, 0});
  MakeSprite("B", 5, {0, 0, 2});  // farther from the camera at z = -10
  MakeSprite("C", 1);
  SortingGroup& group = MakeGroup("G", 3);
  MakeSprite("G1", 10, {}, &group.transform());
  MakeSprite("G2", -1, {}, &group.transform());
  MakeSprite("G3", 10, {}, &group.transform());  // same order as G1, later in the hierarchy
  SortingGroup& nested = MakeGroup("N", 0, &group.transform());
  MakeSprite("N1", 100, {}, &nested.transform());  // 100 counts only inside N
  MakeSprite("D", 5);
  MakeSprite("E", 3);  // the same key as G but made after it

  // C has order 1. G comes next at 3 with its content sorted inside: G2 (-1), N1 through its group
  // N (0), then G1 and G3 (10). E ties with G but is newer. Of the three at order 5, B is
  // farthest, and A was made before D.
  EXPECT_EQ(DrawnNames(), (Names{"C", "G2", "N1", "G1", "G3", "E", "B", "A", "D"}));
}

TEST_F(SpriteOrderTest, HierarchyOrderInsideAGroupIsDepthFirst) {
  SortingGroup& group = MakeGroup("G", 0);
  SpriteRenderer& first = MakeSprite("First", 0, {}, &group.transform());
  MakeSprite("FirstChild", 0, {}, &first.transform());
  MakeSprite("Second", 0, {}, &group.transform());
  // Creation order would give First, FirstChild, Second. Moving First behind its sibling shows
  // that the current hierarchy breaks the tie, and its child moves with it.
  first.transform().SetAsLastSibling();
  EXPECT_EQ(DrawnNames(), (Names{"Second", "First", "FirstChild"}));
}

struct SwitchCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture and act only on the two
  // objects passed in.
  void (*change)(SortingGroup& group, SpriteRenderer& member);
  Names expected;
};

TEST_F(SpriteOrderTest, DisabledOrInactiveThingsLeaveTheOrderAsExpected) {
  // Low, the group and High have orders 1, 2 and 3. The member's own 50 has no effect while the
  // group holds it; with the group disabled it counts globally and puts the member after High.
  const SwitchCase cases[] = {
      {"as built", [](SortingGroup&, SpriteRenderer&) {}, {"Low", "Member", "High"}},
      {"disabled group frees its member", [](SortingGroup& g, SpriteRenderer&) { g.SetEnabled(false); },
       {"Low", "High", "Member"}},
      {"inactive group object hides the member",
       [](SortingGroup& g, SpriteRenderer&) { g.gameObject().SetActive(false); }, {"Low", "High"}},
      {"disabled member", [](SortingGroup&, SpriteRenderer& m) { m.SetEnabled(false); }, {"Low", "High"}},
      {"member without a sprite", [](SortingGroup&, SpriteRenderer& m) { m.SetSprite(nullptr); }, {"Low", "High"}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& low = MakeSprite("Low", 1);
    SortingGroup& group = MakeGroup("G", 2);
    SpriteRenderer& member = MakeSprite("Member", 50, {}, &group.transform());
    SpriteRenderer& high = MakeSprite("High", 3);
    c.change(group, member);
    EXPECT_EQ(DrawnNames(), c.expected);
    Destroy(low.gameObject());
    // The member is a child of the group's object and goes with it, so it needs no Destroy of its
    // own.
    Destroy(group.gameObject());
    Destroy(high.gameObject());
    // Lets the destruction finish, so that the next case starts without these objects.
    engine.RunFrame();
  }
}

TEST_F(SpriteOrderTest, SpritesAndCanvasesShareOneListSortedByTheSameKey) {
  GameObject& canvasObject = GameObject::Create("HUD");
  auto& canvas = canvasObject.AddComponent<gui::Canvas>();
  canvas.SetSortingOrder(4);  // plane distance 5: nearer than a sprite at z = 0 (distance 10)
  MakeSprite("Under", 4);
  MakeSprite("Over", 5);
  MakeSprite("Below", 3);

  render::DrawList list;
  // The canvas is entered by hand with nothing to draw, because only the sorted keys are compared.
  list.Add({0, canvas.SortingOrder(), canvas.CameraDistance(), static_cast<int64_t>(canvasObject.CreationIndex())},
           nullptr);
  layer.AddEntries(list);
  list.Sort();
  std::vector<std::pair<int, float>> keys;
  for (const auto& entry : list.Entries()) keys.emplace_back(entry.key.sortingOrder, entry.key.distance);
  // Under and the canvas share order 4, so distance decides: the sprite at 10 is drawn first and
  // the canvas at 5 lands on top of it.
  EXPECT_EQ(keys, (std::vector<std::pair<int, float>>{{3, 10.0f}, {4, 10.0f}, {4, 5.0f}, {5, 10.0f}}));
}

}  // namespace
}  // namespace sprite_test
