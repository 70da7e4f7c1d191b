/*
 * Arranges a node's active children in a row, column or grid by writing their anchors, size and
 * position. SetLayout sizes the children or cells, offsets the block by padding and alignment, and
 * passes each child to PlaceChild; PreferredSize does similar sums without moving anything.
 * Preferred sizes can recurse, since a controlled child with its own group is measured through
 * that group. Offsets run right and down from the parent's top-left until PlaceChild converts
 * them. The node's own rect must be up to date before SetLayout, which reads it for the available
 * space.
 */
#include "platform/gui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/gui/content_size_fitter.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/label.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/text_layout.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform::gui {

namespace {

// Column (0, 0.5, 1) and row (0 top, 0.5, 1 bottom) fractions of an alignment.
Vector2 AlignmentFractions(ChildAlignment alignment) {
  // Relies on ChildAlignment being declared row by row in threes; reordering it would break this.
  // MiddleRight is 5, which gives column 2 and row 1, so (1, 0.5).
  const int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

// Main is the axis the children follow and cross the other one. Passing the negated flag reads the
// cross axis, which lets one routine serve rows and columns.
float Axis(Vector2 v, bool vertical) { return vertical ? v.y : v.x; }

Vector2 FromAxes(float main, float cross, bool vertical) { return vertical ? Vector2{cross, main} : Vector2{main, cross}; }

}  // namespace

Vector2 LayoutPreferredSize(const scene::GameObject& node) {
  // The order sets the priority: an enabled group answers even if the node also has a label.
  // Disabled components are passed over.
  if (const auto* group = node.GetComponent<LayoutGroup>(); group && group->Enabled()) return group->PreferredSize();
  if (const auto* label = node.GetComponent<Label>(); label && label->Enabled()) {
    // Measured at one pixel per canvas unit. With no current GuiSystem there are no fonts to
    // measure with, and the rect's size below is used.
    if (GuiSystem* gui = GuiSystem::TryCurrent()) return label->PreferredSize(FontMetrics(gui->Fonts(), 1.0f));
  }
  const auto* rt = node.GetComponent<RectTransform>();
  return rt ? rt->Size() : Vector2{};
}

std::vector<RectTransform*> LayoutChildren(const scene::GameObject& node) {
  std::vector<RectTransform*> children;
  const scene::Transform& t = node.transform();
  for (size_t i = 0; i < t.ChildCount(); ++i) {
    scene::GameObject& child = t.Child(i)->gameObject();
    if (!child.ActiveSelf()) continue;
    if (auto* rt = child.GetComponent<RectTransform>()) children.push_back(rt);
  }
  return children;
}

void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
  const Vector2 corner{0.0f, 1.0f};
  const Vector2 pivot = child.Pivot();
  // Moves from the top-left corner to the pivot and flips y, which points up from the anchor. For
  // topLeft (10, 20), size 100x50 and a centred pivot, the position is (60, -45).
  const Vector2 position{topLeft.x + pivot.x * size.x, -topLeft.y - (1.0f - pivot.y) * size.y};
  // With both anchors on one point, sizeDelta is the size itself. Values are written only when
  // they differ, so repeating a settled layout sets nothing.
  if (child.AnchorMin() != corner || child.AnchorMax() != corner) child.SetAnchors(corner, corner);
  if (child.SizeDelta() != size) child.SetSizeDelta(size);
  if (child.AnchoredPosition() != position) child.SetAnchoredPosition(position);
}

Vector2 LayoutGroup::InnerSize() const {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  const Vector2 size = rt ? rt->Size() : Vector2{};
  return {std::max(0.0f, size.x - _padding.left - _padding.right), std::max(0.0f, size.y - _padding.top - _padding.bottom)};
}

Vector2 LayoutGroup::BlockOffset(Vector2 inner, Vector2 block) const {
  const Vector2 f = AlignmentFractions(_alignment);
  // A block larger than the inner size makes the difference negative, so a centred block spills
  // over both sides. With padding 10, inner 300 and block 200, centring gives an offset of 60.
  return {_padding.left + (inner.x - block.x) * f.x, _padding.top + (inner.y - block.y) * f.y};
}

Vector2 LinearLayoutGroup::ChildSize(const RectTransform& child) const {
  const Vector2 current = child.Size();
  // Returning early avoids measuring text or nested groups whose result would not be used.
  if (!_controlWidth && !_controlHeight) return current;
  const Vector2 preferred = LayoutPreferredSize(child.gameObject());
  return {_controlWidth ? preferred.x : current.x, _controlHeight ? preferred.y : current.y};
}

Vector2 LinearLayoutGroup::PreferredSize() const {
  const std::vector<RectTransform*> children = LayoutChildren(gameObject());
  float main = 0.0f, cross = 0.0f;
  for (const RectTransform* child : children) {
    const Vector2 size = ChildSize(*child);
    main += Axis(size, _vertical);
    cross = std::max(cross, Axis(size, !_vertical));
  }
  // Spacing lies only between children: three children at 20 add 40, and a lone child adds none.
  if (children.size() > 1) main += _spacing * static_cast<float>(children.size() - 1);
  const Vector2 padding{_padding.left + _padding.right, _padding.top + _padding.bottom};
  return FromAxes(main, cross, _vertical) + padding;
}

void LinearLayoutGroup::SetLayout() {
  const std::vector<RectTransform*> children = LayoutChildren(gameObject());
  // Besides saving work, this protects the unsigned size() - 1 and the division by the child count
  // below.
  if (children.empty()) return;
  const Vector2 inner = InnerSize();
  const bool controlMain = _vertical ? _controlHeight : _controlWidth;
  const bool controlCross = _vertical ? _controlWidth : _controlHeight;
  const bool expandMain = _vertical ? _expandHeight : _expandWidth;
  const bool expandCross = _vertical ? _expandWidth : _expandHeight;

  std::vector<Vector2> sizes;
  float used = _spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* child : children) {
    sizes.push_back(ChildSize(*child));
    used += Axis(sizes.back(), _vertical);
  }
  const float innerMain = Axis(inner, _vertical), innerCross = Axis(inner, !_vertical);
  // Free space is shared only when the group both controls and expands this axis. With inner 300,
  // children of 80 and 100 and spacing 20, 200 is used and each child gains 50. When the children
  // already overflow, the share is 0 and they keep their sizes.
  const float share = controlMain && expandMain ? std::max(0.0f, innerMain - used) / static_cast<float>(children.size()) : 0.0f;
  float blockMain = used + share * static_cast<float>(children.size());
  float blockCross = 0.0f;
  for (Vector2& size : sizes) {
    float main = Axis(size, _vertical) + share;
    float cross = Axis(size, !_vertical);
    // A stretched child fills the whole cross axis, so alignment has nothing left to shift there.
    if (controlCross && expandCross) cross = innerCross;
    size = FromAxes(main, cross, _vertical);
    blockCross = std::max(blockCross, cross);
  }
  const Vector2 fractions = AlignmentFractions(_alignment);
  const Vector2 offset = BlockOffset(inner, FromAxes(blockMain, blockCross, _vertical));
  float along = Axis(offset, _vertical);
  for (size_t i = 0; i < children.size(); ++i) {
    // For a row with inner height 100, a child 40 high and middle alignment, the child starts 30
    // below the top padding.
    const float cross = Axis(sizes[i], !_vertical);
    // Across the row each child is aligned on its own within the block's band.
    const float crossStart = (_vertical ? _padding.left : _padding.top) + (innerCross - cross) * Axis(fractions, !_vertical);
    PlaceChild(*children[i], FromAxes(along, crossStart, _vertical), sizes[i]);
    along += Axis(sizes[i], _vertical) + _spacing;
  }
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
  // GridShape divides by this count when the rows are fixed, so zero must not get through.
  if (count < 1) throw ArgumentException(Format("GridLayoutGroup::SetConstraint: count {0} must be at least 1", count));
  _constraint = constraint;
  _constraintCount = count;
}

std::pair<int, int> GridLayoutGroup::GridShape(int children) const {
  if (children <= 0) return {0, 0};
  int columns = 1;
  switch (_constraint) {
    case GridConstraint::FixedColumnCount:
      columns = _constraintCount;
      break;
    case GridConstraint::FixedRowCount:
      // Rounds up so that no child is left over: 7 children in 3 rows need 3 columns.
      columns = (children + _constraintCount - 1) / _constraintCount;
      break;
    case GridConstraint::Flexible: {
      const float width = InnerSize().x;
      const float step = _cellSize.x + _spacing.x;
      // n cells take n - 1 spacings, so adding one spacing to the width makes the division exact:
      // width 640, cell 200 and spacing 20 give 660 / 220 = 3. The small addition keeps an exact
      // fit from being floored to one column fewer. A step that is not positive puts all children
      // in one row.
      columns = step > 0.0f ? static_cast<int>(std::floor((width + _spacing.x + 1e-3f) / step)) : children;
      columns = std::max(1, columns);
      break;
    }
  }
  // Empty columns are dropped, so alignment works on the width the children really occupy.
  columns = std::min(columns, children);
  const int rows = (children + columns - 1) / columns;
  return {columns, rows};
}

Vector2 GridLayoutGroup::PreferredSize() const {
  // Under Flexible the column count follows the node's current width, so the preferred size does
  // too.
  const auto [columns, rows] = GridShape(static_cast<int>(LayoutChildren(gameObject()).size()));
  const auto extent = [](int count, float cell, float spacing) {
    return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * spacing : 0.0f;
  };
  return {extent(columns, _cellSize.x, _spacing.x) + _padding.left + _padding.right,
          extent(rows, _cellSize.y, _spacing.y) + _padding.top + _padding.bottom};
}

void GridLayoutGroup::SetLayout() {
  const std::vector<RectTransform*> children = LayoutChildren(gameObject());
  const auto [columns, rows] = GridShape(static_cast<int>(children.size()));
  // No children gives zero columns, which the modulo and division below could not take.
  if (columns == 0) return;
  const Vector2 block{static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x,
                      static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _spacing.y};
  const Vector2 offset = BlockOffset(InnerSize(), block);
  for (size_t i = 0; i < children.size(); ++i) {
    // With 3 columns, index 4 lands in column 1 of row 1. A part-filled last row still starts at
    // the block's left edge, whatever the alignment.
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    const Vector2 topLeft{offset.x + static_cast<float>(column) * (_cellSize.x + _spacing.x),
                          offset.y + static_cast<float>(row) * (_cellSize.y + _spacing.y)};
    PlaceChild(*children[i], topLeft, _cellSize);
  }
}

}  // namespace platform::gui
