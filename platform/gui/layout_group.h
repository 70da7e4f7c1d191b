#pragma once
// Layout groups: place a node's active RectTransform children in a row, a column or a grid, as
// part of the canvas layout pass.
//
//   auto& row = bar.AddComponent<HorizontalLayoutGroup>();
//   row.SetSpacing(20);
//   row.SetPadding({10, 10, 10, 10});                    // left, right, top, bottom
//   row.SetChildAlignment(ChildAlignment::MiddleCenter);
//   row.SetControlChildSize(true, false);                // widths from the children's preferred sizes
//
//   auto& grid = list.AddComponent<GridLayoutGroup>();
//   grid.SetCellSize({200, 200});
//   grid.SetConstraint(GridConstraint::FixedColumnCount, 3);
//
// The canvas layout pass calls SetLayout on a node's group before laying out the node's children.
// A placed child gets anchors and pivot-relative position at the parent's top-left and its size in
// sizeDelta; its own pivot is kept. Children that are inactive are skipped.
//
// Sizes (row; a column swaps the axes): a child's preferred size is its LayoutPreferredSize() when
// the group controls that axis, else its current size. Along the row, controlled widths take the
// preferred width plus, with childForceExpand, an equal share of the free width. Across the row, a
// controlled height is the inner height with childForceExpand, else the preferred height. The block
// of children is placed in the padded rect by childAlignment.
#include <vector>

#include "platform/base/rect.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace platform::scene {
class GameObject;
}

namespace platform::gui {

class RectTransform;

enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct LayoutPadding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  bool operator==(const LayoutPadding&) const = default;
};

// What the layout pass asks of a node: its preferred size from a group, a fitter-less text, or else
// its current rect size.
Vector2 LayoutPreferredSize(const scene::GameObject& node);
// The node's active children that have a RectTransform, in hierarchy order.
std::vector<RectTransform*> LayoutChildren(const scene::GameObject& node);
// Places `child` with its rect's top-left at `topLeft` below the parent's rect top-left (x right,
// y down) and with `size`.
void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);

class LayoutGroup : public scene::Component {
 public:
  const LayoutPadding& Padding() const { return _padding; }
  void SetPadding(const LayoutPadding& padding) { _padding = padding; }
  ChildAlignment Alignment() const { return _alignment; }
  void SetChildAlignment(ChildAlignment alignment) { _alignment = alignment; }

  // The size the children need with padding and spacing.
  virtual Vector2 PreferredSize() const = 0;
  // Positions (and sizes, where controlled) the children inside this node's rect.
  virtual void SetLayout() = 0;

 protected:
  // Where a block of `block` size goes inside the padded rect, as an offset from its top-left.
  Vector2 BlockOffset(Vector2 inner, Vector2 block) const;
  Vector2 InnerSize() const;

  LayoutPadding _padding;
  ChildAlignment _alignment = ChildAlignment::UpperLeft;
};

// A row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  bool ControlChildWidth() const { return _controlWidth; }
  bool ControlChildHeight() const { return _controlHeight; }
  void SetControlChildSize(bool width, bool height) { _controlWidth = width, _controlHeight = height; }
  bool ChildForceExpandWidth() const { return _expandWidth; }
  bool ChildForceExpandHeight() const { return _expandHeight; }
  void SetChildForceExpand(bool width, bool height) { _expandWidth = width, _expandHeight = height; }
  bool IsVertical() const { return _vertical; }

  Vector2 PreferredSize() const override;
  void SetLayout() override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  Vector2 ChildSize(const RectTransform& child) const;

  bool _vertical;
  float _spacing = 0.0f;
  bool _controlWidth = false;
  bool _controlHeight = false;
  bool _expandWidth = false;
  bool _expandHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Cells of one size filled row by row from the upper left. Flexible fits as many columns as the
// inner width holds (at least one).
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { _cellSize = size; }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { _spacing = spacing; }
  GridConstraint Constraint() const { return _constraint; }
  int ConstraintCount() const { return _constraintCount; }
  // ArgumentException for a count below 1.
  void SetConstraint(GridConstraint constraint, int count = 1);

  // Columns and rows for `children` cells.
  std::pair<int, int> GridShape(int children) const;
  Vector2 PreferredSize() const override;
  void SetLayout() override;

 private:
  Vector2 _cellSize{100.0f, 100.0f};
  Vector2 _spacing;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace platform::gui
