#pragma once
// RectTransform: a UI node's rectangle, laid out from its parent's rectangle. It sits next to the
// node's Transform, which keeps rotation and scale; the layout writes the Transform's x and y.
//
//   auto& rt = GameObject::Create("Button", &panel.transform()).AddComponent<RectTransform>();
//   rt.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});    // bottom centre of the parent
//   rt.SetPivot({0.5f, 0.0f});
//   rt.SetAnchoredPosition({0, 40});
//   rt.SetSizeDelta({400, 120});                   // canvas units
//   platform::Rect r = rt.Rect();                  // (-200, 0, 400, 120) about the pivot
//   auto corners = rt.WorldCorners();              // world points under the current camera
//
// Layout, in the parent's local space (canvas units):
//   anchor box  = parent rect min + parent size * anchorMin .. anchorMax
//   size        = anchor box size + sizeDelta
//   pivot point = lerp(anchor box min, anchor box max, pivot) + anchoredPosition  -> local x, y
//   rect        = (-pivot * size, size), relative to the pivot point
// The parent rectangle is the parent's RectTransform, or the canvas's own rectangle when the
// parent is a camera-space root canvas. A RectTransform with neither above it (a world-space canvas,
// a node under a level object) is not driven: its Transform stays where code puts it and its rect
// is its sizeDelta about the pivot. A camera-space root canvas's own rect is the screen in canvas
// units, centred on the camera.
//
// Everything here is computed on demand from the current camera, screen and layout, so code that
// moves the camera and reads a UI point at once gets current values.
#include <array>
#include <optional>

#include "platform/base/matrix.h"
#include "platform/base/rect.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace platform::gui {

class Canvas;

class RectTransform : public scene::Component {
 public:
  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 position);
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size);
  // Fills the parent (anchors 0..1, no size delta, no offset).
  void Stretch();

  // This node's rectangle about its pivot, in its own canvas units.
  platform::Rect Rect() const;
  Vector2 Size() const { return Rect().Size(); }
  // The rectangle this one is laid out in, in the parent's space (zero when not driven).
  platform::Rect ParentRect() const;
  bool IsDrivenByParent() const;
  // Where the layout puts the pivot, in the parent's space.
  Vector2 LayoutPosition() const;
  // Layout position, then the Transform's rotation and scale.
  Matrix2D LayoutLocalMatrix() const;
  // This node's canvas units to world units.
  Matrix2D WorldMatrix() const;
  // Bottom-left, top-left, top-right, bottom-right, in world units (z: the node's plane).
  std::array<Vector3, 4> WorldCorners() const;
  // The world-axis box around the four world corners (x, y, width, height).
  platform::Rect WorldBounds() const;

  // The outermost canvas above or on this node; null outside any canvas.
  Canvas* RootCanvas() const;
  // Writes the layout position into the Transform (x and y; z is kept).
  void ApplyLayout();

 protected:
  void Awake() override { ApplyLayout(); }
  void OnTransformParentChanged() override { ApplyLayout(); }

 private:
  // The rectangle of the parent that lays this node out, or nothing when none does; `checkSelf`
  // false when the caller already knows this node holds no camera-space root canvas. Each level of
  // the chain looks its components up once: layout runs this for every node every frame.
  std::optional<platform::Rect> DrivingParentRect(bool checkSelf) const;
  platform::Rect RectWithin(const platform::Rect& parent) const;
  Vector2 PositionWithin(const platform::Rect& parent) const;
  void Changed();

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition;
  Vector2 _sizeDelta{100.0f, 100.0f};
};

// A node's local-to-world matrix as the UI sees it: laid out for UI nodes, the camera rule for a
// camera-space root canvas, the Transform's own for anything else.
Matrix2D UiWorldMatrix(const scene::Transform& transform);
// The matrix from a node to its parent as the UI lays it out.
Matrix2D UiLocalMatrix(const scene::Transform& transform);

}  // namespace platform::gui
