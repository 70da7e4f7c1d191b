/*
 * Resolves UI rectangles by recursing up the parent chain: DrivingParentRect climbs to a
 * camera-space root canvas or to a node nothing drives, and RectWithin turns each parent rectangle
 * into the child's on the way back. PositionWithin uses the same anchor box to place the pivot,
 * which ApplyLayout writes into the Transform after a setter, on Awake or on a change of parent.
 * UiWorldMatrix climbs the chain again for world space, using computed positions for driven nodes
 * rather than those stored in their Transforms.
 */
#include "platform/gui/rect_transform.h"

#include <algorithm>
#include <numbers>

#include "platform/gui/canvas.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform::gui {

namespace {

// Null for a nested canvas or another render mode too, so callers can use the result both as the
// test and as the canvas.
Canvas* CameraRootCanvasOn(const scene::GameObject& object) {
  Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->IsRootCanvas() && canvas->RenderMode() == CanvasRenderMode::CameraSpace ? canvas : nullptr;
}

Matrix2D TransformRotationScale(const scene::Transform& t, Vector2 position) {
  const Vector3 scale = t.LocalScale();
  const float radians = t.LocalRotationZ() * std::numbers::pi_v<float> / 180.0f;
  return Matrix2D::TRS(position, radians, {scale.x, scale.y});
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
  _anchorMin = anchor;
  Changed();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  _anchorMax = anchor;
  Changed();
}

// Both anchors are stored before the one Changed call, so the Transform never gets a position from
// a half-updated anchor box.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Changed();
}

void RectTransform::SetPivot(Vector2 pivot) {
  _pivot = pivot;
  Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  _anchoredPosition = position;
  Changed();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  _sizeDelta = size;
  Changed();
}

void RectTransform::Stretch() {
  _anchorMin = {0.0f, 0.0f};
  _anchorMax = {1.0f, 1.0f};
  _anchoredPosition = {};
  _sizeDelta = {};
  Changed();
}

// The node's own Transform follows at once, so code reading transform().Position() right after a
// change sees it; children that depend on this size follow at the next layout.
void RectTransform::Changed() { ApplyLayout(); }

// Must agree with DrivingParentRect(true) having a value. UiWorldMatrix also relies on true
// meaning that a parent exists.
bool RectTransform::IsDrivenByParent() const {
  if (CameraRootCanvasOn(gameObject())) return false;
  const scene::Transform* parent = transform().Parent();
  if (!parent) return false;
  return parent->gameObject().GetComponent<RectTransform>() != nullptr || CameraRootCanvasOn(parent->gameObject());
}

std::optional<platform::Rect> RectTransform::DrivingParentRect(bool checkSelf) const {
  const scene::Transform* parent = transform().Parent();
  if (!parent || (checkSelf && CameraRootCanvasOn(gameObject()))) return std::nullopt;
  // Tested before the RectTransform because a canvas node may hold both, and then the canvas
  // rectangle counts, not its anchors.
  if (Canvas* canvas = CameraRootCanvasOn(parent->gameObject())) return canvas->RootRect();
  const auto* rt = parent->gameObject().GetComponent<RectTransform>();
  if (!rt) return std::nullopt;
  // The parent was just found to hold no root canvas, so its own rectangle needs no second look.
  return rt->RectWithin(rt->DrivingParentRect(false).value_or(platform::Rect()));
}

platform::Rect RectTransform::ParentRect() const { return DrivingParentRect(true).value_or(platform::Rect()); }

platform::Rect RectTransform::Rect() const {
  if (Canvas* canvas = CameraRootCanvasOn(gameObject())) return canvas->RootRect();
  return RectWithin(DrivingParentRect(false).value_or(platform::Rect()));
}

// With parent (-400, -300, 800, 600), anchors (0, 0) to (1, 0), sizeDelta (-40, 100) and pivot
// (0.5, 0), the size is (760, 100) and the result (-380, 0, 760, 100).
platform::Rect RectTransform::RectWithin(const platform::Rect& parent) const {
  const Vector2 anchorLow = parent.Min() + Vector2::Scale(parent.Size(), _anchorMin);
  const Vector2 anchorHigh = parent.Min() + Vector2::Scale(parent.Size(), _anchorMax);
  const Vector2 size = anchorHigh - anchorLow + _sizeDelta;
  const Vector2 min = -Vector2::Scale(_pivot, size);
  return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::LayoutPosition() const {
  const std::optional<platform::Rect> driving = DrivingParentRect(true);
  return driving ? PositionWithin(*driving) : transform().LocalPosition().XY();
}

// In that same case an anchoredPosition of (0, 20) gives (-400 + 800 * 0.5, -300) + (0, 20) = (0,
// -280).
Vector2 RectTransform::PositionWithin(const platform::Rect& parent) const {
  const Vector2 anchorLow = parent.Min() + Vector2::Scale(parent.Size(), _anchorMin);
  const Vector2 anchorHigh = parent.Min() + Vector2::Scale(parent.Size(), _anchorMax);
  return anchorLow + Vector2::Scale(anchorHigh - anchorLow, _pivot) + _anchoredPosition;
}

Matrix2D RectTransform::LayoutLocalMatrix() const { return TransformRotationScale(transform(), LayoutPosition()); }

Matrix2D RectTransform::WorldMatrix() const { return UiWorldMatrix(transform()); }

platform::Rect RectTransform::WorldBounds() const {
  // Starts from a real corner, since starting from zero would stretch the box to the world origin.
  const auto corners = WorldCorners();
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Matrix2D m = WorldMatrix();
  const platform::Rect r = Rect();
  float z = transform().Position().z;
  if (Canvas* root = RootCanvas(); root && root->RenderMode() == CanvasRenderMode::CameraSpace) {
    // The canvas plane follows the camera even before the next layout writes it.
    z = root->PlaneZ() + (z - root->transform().Position().z);
  }
  // Each corner is transformed by itself because rotation can turn the rectangle off the axes.
  const Vector2 corners[4] = {m.Apply({r.XMin(), r.YMin()}), m.Apply({r.XMin(), r.YMax()}),
                              m.Apply({r.XMax(), r.YMax()}), m.Apply({r.XMax(), r.YMin()})};
  return {Vector3(corners[0].x, corners[0].y, z), Vector3(corners[1].x, corners[1].y, z),
          Vector3(corners[2].x, corners[2].y, z), Vector3(corners[3].x, corners[3].y, z)};
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  // Runs to the top without stopping at the first hit, so the last canvas found is the outermost.
  for (const scene::Transform* t = &transform(); t; t = t->Parent()) {
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
  }
  return found;
}

void RectTransform::ApplyLayout() {
  const std::optional<platform::Rect> driving = DrivingParentRect(true);
  if (!driving) return;
  const Vector2 position = PositionWithin(*driving);
  const Vector3 current = transform().LocalPosition();
  // An unchanged position skips the Transform write, as layout repeats this for every node each
  // frame.
  if (current.x != position.x || current.y != position.y) {
    transform().SetLocalPosition({position.x, position.y, current.z});
  }
}

Matrix2D UiLocalMatrix(const scene::Transform& transform) {
  if (const auto* rt = transform.gameObject().GetComponent<RectTransform>(); rt && rt->IsDrivenByParent()) {
    return rt->LayoutLocalMatrix();
  }
  return transform.LocalMatrix();
}

Matrix2D UiWorldMatrix(const scene::Transform& transform) {
  if (Canvas* canvas = CameraRootCanvasOn(transform.gameObject())) return canvas->CanvasToWorld();
  const auto* rt = transform.gameObject().GetComponent<RectTransform>();
  if (!rt || !rt->IsDrivenByParent()) return transform.WorldMatrix();
  // The local matrix applies first, then the parent's. The recursion ends at a camera-space root
  // canvas or at the first undriven node.
  return UiWorldMatrix(*transform.Parent()) * rt->LayoutLocalMatrix();
}

}  // namespace platform::gui
