// Layout groups and size fitters as the canvas layout pass runs them: positions and sizes of the
// children in their parent's units.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "gui_fixture.h"
#include "platform/gui/content_size_fitter.h"
#include "platform/gui/layout_group.h"
#include "platform/render/font_library.h"

namespace gui_test {
namespace {

// A child's rect in its parent's space.
Rect InParent(RectTransform& rt) {
  // Rect() is measured from the pivot and LayoutPosition() places the pivot, so their sum is
  // independent of the pivot. The result has y pointing up, with x and y at the lower left corner:
  // in a 500 x 100 parent with a centred pivot the upper left child of 100 x 50 reads (-250, 0),
  // its top edge at 50.
  const Rect r = rt.Rect();
  const Vector2 p = rt.LayoutPosition();
  return {r.x + p.x, r.y + p.y, r.width, r.height};
}

// Each test hangs its own parent under one canvas, adds a group to it, then runs gui.Layout() and
// reads the children back. Nothing is placed before that call, so settings and children may be
// added in either order.
class LayoutGroupTest : public GuiFixture {
 protected:
  LayoutGroupTest() : canvas(MakeCanvas("Canvas")) {}

  GameObject& Parent(Vector2 size) { return MakeNode("parent", canvas, {}, size); }
  // Children are created in index order, which makes it their sibling order and so the order the
  // groups place them in. The returned pointers are borrowed from the scene and must not be used
  // once the parent is destroyed.
  std::vector<RectTransform*> Children(GameObject& parent, int count, Vector2 size = {100, 50}) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < count; ++i) out.push_back(&Rt(MakeNode("child" + std::to_string(i), parent, {}, size)));
    return out;
  }

  GameObject& canvas;
};

// Padding is given as left, right, top, bottom. The "lower right" row shows it: {0, 20, 0, 10}
// ends the second child at 250 - 20 = 230 and lifts both to -50 + 10 = -40.
struct LinearCase {
  const char* name;
  bool vertical;
  float spacing;
  LayoutPadding padding;
  ChildAlignment alignment;
  bool controlWidth, controlHeight, expandWidth, expandHeight;
  std::vector<Rect> expected;  // two children of 100 x 50 in a 500 x 100 parent (column: 100 x 500)
};

TEST_F(LayoutGroupTest, RowsAndColumnsPlaceAndSizeTheirChildren) {
  // Expected values follow from the free space. Centred row: 100 + 10 + 100 = 210 wide, so it
  // starts at -105. Expanded row: (500 - 10) / 2 = 245 each, so the second starts at -250 + 245 +
  // 10 = 5. Stretched heights: 100 - 10 - 10 = 80. Columns run downwards: 250 - 20 - 50 = 180 for
  // the first child, then 180 - 10 - 50 = 120 for the second.
  const std::vector<LinearCase> cases = {
      {"row upper left with padding", false, 10, {5, 0, 5, 0}, ChildAlignment::UpperLeft, false, false, false, false,
       {{-245, -5, 100, 50}, {-135, -5, 100, 50}}},
      {"row middle centre", false, 10, {}, ChildAlignment::MiddleCenter, false, false, false, false,
       {{-105, -25, 100, 50}, {5, -25, 100, 50}}},
      {"row lower right", false, 0, {0, 20, 0, 10}, ChildAlignment::LowerRight, false, false, false, false,
       {{30, -40, 100, 50}, {130, -40, 100, 50}}},
      {"row expands controlled widths", false, 10, {}, ChildAlignment::UpperLeft, true, false, true, false,
       {{-250, 0, 245, 50}, {5, 0, 245, 50}}},
      {"row stretches controlled heights", false, 0, {0, 0, 10, 10}, ChildAlignment::UpperLeft, false, true, false, true,
       {{-250, -40, 100, 80}, {-150, -40, 100, 80}}},
      {"row without control ignores expand", false, 0, {}, ChildAlignment::UpperLeft, false, false, true, true,
       {{-250, 0, 100, 50}, {-150, 0, 100, 50}}},
      {"column upper centre", true, 10, {0, 0, 20, 0}, ChildAlignment::UpperCenter, false, false, false, false,
       {{-50, 180, 100, 50}, {-50, 120, 100, 50}}},
      {"column stretches controlled widths", true, 0, {}, ChildAlignment::LowerLeft, true, false, true, false,
       {{-50, -200, 100, 50}, {-50, -250, 100, 50}}},
  };
  for (const LinearCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = Parent(c.vertical ? Vector2{100, 500} : Vector2{500, 100});
    // The two arms of the conditional are pointers to sibling classes, which have no common type
    // of their own; casting one to the base lets the other convert to it.
    LinearLayoutGroup* group = c.vertical ? static_cast<LinearLayoutGroup*>(&parent.AddComponent<VerticalLayoutGroup>())
                                          : &parent.AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(c.spacing);
    group->SetPadding(c.padding);
    group->SetChildAlignment(c.alignment);
    group->SetControlChildSize(c.controlWidth, c.controlHeight);
    group->SetChildForceExpand(c.expandWidth, c.expandHeight);
    auto children = Children(parent, 2);
    gui.Layout();
    EXPECT_EQ(InParent(*children[0]), c.expected[0]);
    EXPECT_EQ(InParent(*children[1]), c.expected[1]);
    // The parent goes, and a frame runs, before the next case builds its own under the same
    // canvas. The pointers in children are not to be used past this point.
    scene::Destroy(parent);
    engine.RunFrame();
  }
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoPlace) {
  GameObject& parent = Parent({500, 100});
  parent.AddComponent<HorizontalLayoutGroup>().SetSpacing(10);
  auto children = Children(parent, 3);
  // The first child gives up both its slot and the spacing after it: child 1 starts at the left
  // edge, -250, and child 2 at -250 + 100 + 10 = -140.
  children[0]->gameObject().SetActive(false);
  gui.Layout();
  EXPECT_EQ(InParent(*children[1]), Rect(-250, 0, 100, 50));
  EXPECT_EQ(InParent(*children[2]), Rect(-140, 0, 100, 50));
  // Along the row the sizes add up with one gap, 2 * 100 + 10 = 210; across it the height is that
  // of a single child.
  EXPECT_EQ(parent.GetComponent<HorizontalLayoutGroup>()->PreferredSize(), Vector2(210, 50));
}

TEST_F(LayoutGroupTest, ChildPivotIsKeptWhilePlaced) {
  GameObject& parent = Parent({500, 100});
  parent.AddComponent<HorizontalLayoutGroup>();
  auto children = Children(parent, 1);
  // With the pivot in the corner the group has to put the position at (-250, 0), where a centred
  // pivot would need (-200, 25). The rect in the parent comes out the same, and the group must not
  // reach it by resetting the pivot.
  children[0]->SetPivot({0, 0});
  gui.Layout();
  EXPECT_EQ(InParent(*children[0]), Rect(-250, 0, 100, 50));
  EXPECT_EQ(children[0]->Pivot(), Vector2(0, 0));
}

// The count is the number of columns or rows, depending on the constraint, and shape is (columns,
// rows). Five children in two fixed rows need 5 / 2 rounded up, 3 columns.
struct GridCase {
  const char* name;
  GridConstraint constraint;
  int count;
  ChildAlignment alignment;
  std::pair<int, int> shape;  // for 5 children
  Rect fourth;                // child index 3
};

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeft) {
  // The fourth child tells the shapes apart. With three columns it opens the second row: x = -250,
  // y = 150 - 100 - 10 - 100 = -60. Flexible fits four cells of 100 with gaps of 10 into 500, so
  // it ends the first row at -250 + 3 * 110 = 80. Centred, the 320 x 210 block starts at -160 with
  // its top at 105, which puts the second row at -105.
  const std::vector<GridCase> cases = {
      {"three columns", GridConstraint::FixedColumnCount, 3, ChildAlignment::UpperLeft, {3, 2}, {-250, -60, 100, 100}},
      {"two rows", GridConstraint::FixedRowCount, 2, ChildAlignment::UpperLeft, {3, 2}, {-250, -60, 100, 100}},
      {"flexible", GridConstraint::Flexible, 1, ChildAlignment::UpperLeft, {4, 2}, {80, 50, 100, 100}},
      {"three columns centred", GridConstraint::FixedColumnCount, 3, ChildAlignment::MiddleCenter, {3, 2},
       {-160, -105, 100, 100}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = Parent({500, 300});
    auto& grid = parent.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(c.constraint, c.count);
    grid.SetChildAlignment(c.alignment);
    // The children start at 30 x 30, so an expected size of 100 x 100 shows that the cell size
    // replaces their own.
    auto children = Children(parent, 5, {30, 30});
    gui.Layout();
    EXPECT_EQ(grid.GridShape(5), c.shape);
    EXPECT_EQ(InParent(*children[3]), c.fourth);
    scene::Destroy(parent);
    engine.RunFrame();
  }
}

TEST_F(LayoutGroupTest, GridPreferredSizeCountsCellsSpacingAndPadding) {
  GameObject& parent = Parent({500, 300});
  auto& grid = parent.AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 80});
  grid.SetSpacing({10, 20});
  grid.SetPadding({5, 5, 10, 10});
  grid.SetConstraint(GridConstraint::FixedColumnCount, 3);
  Children(parent, 7);
  // Seven children in three columns take three rows, the last one partly filled but counted whole:
  // 330 x 300. No layout pass is asked for first, so the size has to come from the settings and
  // children as they stand.
  EXPECT_EQ(grid.PreferredSize(), Vector2(3 * 100 + 2 * 10 + 10, 3 * 80 + 2 * 20 + 20));
  // A constraint of zero rows has no valid shape and is refused when it is set, not later during
  // layout.
  EXPECT_THROW(grid.SetConstraint(GridConstraint::FixedRowCount, 0), ArgumentException);
}

TEST_F(LayoutGroupTest, FitterSizesAListToItsRowsWhateverItsAnchors) {
  GameObject& content = Parent({400, 10});
  Rt(content).SetAnchors({0, 1}, {1, 1});  // stretched across, at the top
  // On the stretched x axis the delta is added to the anchors' span, so 0 means exactly the canvas
  // width of 1080. On y the anchors coincide and the delta is the height itself, 10 until the
  // fitter replaces it.
  Rt(content).SetSizeDelta({0, 10});
  auto& column = content.AddComponent<VerticalLayoutGroup>();
  column.SetSpacing(10);
  column.SetPadding({0, 0, 20, 20});
  // The fitter takes its height from the column on the same object. Width is left unconstrained,
  // so the anchors go on deciding it.
  content.AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
  auto children = Children(content, 3);
  gui.Layout();
  EXPECT_EQ(Rt(content).Size(), Vector2(1080, 3 * 50 + 2 * 10 + 40));

  children[2]->gameObject().SetActive(false);
  gui.Layout();
  // Hiding a row removes its 50 and one gap of 10: the height drops from 210 to 150 on the next
  // pass.
  EXPECT_EQ(Rt(content).Size().y, 2 * 50 + 10 + 40);
}

TEST_F(LayoutGroupTest, NestedFittersSizeFromTheLeavesUp) {
  GameObject& outer = Parent({10, 10});
  outer.AddComponent<VerticalLayoutGroup>();
  outer.AddComponent<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
  GameObject& inner = MakeNode("inner", outer, {}, {10, 10});
  inner.AddComponent<HorizontalLayoutGroup>().SetSpacing(5);
  inner.AddComponent<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
  Children(inner, 3, {20, 30});
  // A single pass has to settle both levels. The inner row becomes 3 * 20 + 2 * 5 = 70 wide and 30
  // high, and the outer column must measure it after that; measured earlier it would still see 10
  // x 10.
  gui.Layout();
  EXPECT_EQ(Rt(inner).Size(), Vector2(70, 30));
  EXPECT_EQ(Rt(outer).Size(), Vector2(70, 30));
}

TEST_F(LayoutGroupTest, FitterSizesALabelToItsText) {
  GameObject& node = Parent({10, 10});
  auto& label = node.AddComponent<Label>();
  label.SetText("Collect");
  label.SetFontSize(40);
  node.AddComponent<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
  gui.Layout();
  const Vector2 measured = gui.Fonts().MeasureText("Collect", 40, render::FontWeight::Regular);
  // Stops here if the text has no width, since comparing the fitted size with zero would prove
  // nothing about the fitter.
  ASSERT_GT(measured.x, 0.0f) << "the bundled font did not open";
  EXPECT_FLOAT_EQ(Rt(node).Size().x, measured.x);
  // One line of text is as high as the font's line height, whichever letters it holds.
  EXPECT_FLOAT_EQ(Rt(node).Size().y, static_cast<float>(gui.Fonts().LineHeight(40, render::FontWeight::Regular)));
}

}  // namespace
}  // namespace gui_test
