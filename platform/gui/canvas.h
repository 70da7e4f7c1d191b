#pragma once
// Canvas: the root of a UI tree, and its place in the global draw order.
//
//   GameObject& root = GameObject::Create("DynamicCanvas");
//   auto& canvas = root.AddComponent<Canvas>();
//   canvas.SetSortingOrder(3003);
//   root.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(0.5f);
//   auto& dialog = GameObject::Create("Dialog", &root.transform()).AddComponent<RectTransform>();
//
// Camera-space canvases (the default) behave as canvases of the one camera (GuiSystem::Camera()):
// with q the scaler's factor, the canvas is Sw/q x Sh/q canvas units centred on the camera, and
// its root matrix is T(cx, cy) * S(k), k = H * q / Sh world units per canvas unit, on the plane
// z = cz + planeDistance. So UI rectangles and level objects share world coordinates. World-space
// canvases are ordinary nodes: one canvas unit is one world unit times the node's scale.
//
// A canvas under another canvas is part of that canvas's tree for now (drawn in hierarchy order,
// its own sorting order unused). Canvases register while active and enabled; GuiSystem draws the
// root ones. Camera and screen size come from the GuiSystem, or defaults when there is none.
#include <vector>

#include "platform/base/matrix.h"
#include "platform/base/rect.h"
#include "platform/base/vector.h"
#include "platform/gui/canvas_camera.h"
#include "platform/scene/component.h"

namespace platform::gui {

enum class CanvasRenderMode { CameraSpace, WorldSpace };

class Canvas : public scene::Component {
 public:
  static constexpr float kDefaultPlaneDistance = 5.0f;

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  CanvasRenderMode RenderMode() const { return _renderMode; }
  void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }
  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance) { _planeDistance = distance; }

  // No canvas above it.
  bool IsRootCanvas() const;
  // q: its scaler's factor for the current screen in camera space, 1 otherwise.
  float ScaleFactor() const;
  // Camera space: the screen in canvas units, centred on the camera. World space: its rect.
  platform::Rect RootRect() const;
  // Canvas units of the root node to world units.
  Matrix2D CanvasToWorld() const;
  Matrix2D CanvasToScreen() const;
  float PlaneZ() const;
  // Camera-space distance along the view, for the draw order (farther first).
  float CameraDistance() const;

  // Puts the canvas node on its plane (camera space), sizes every ContentSizeFitter below it from
  // the leaves up, then runs layout groups and writes every driven RectTransform's position,
  // parents first.
  void ApplyLayout();

  // Registered canvases (active and enabled), in the order they were enabled.
  static const std::vector<Canvas*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortingOrder = 0;
  CanvasRenderMode _renderMode = CanvasRenderMode::CameraSpace;
  float _planeDistance = kDefaultPlaneDistance;
};

// What every canvas lays out against: the camera and the screen in pixels.
struct CanvasEnvironment {
  CanvasCamera camera;
  Vector2 screen;
};
// From the GuiSystem when one exists, else the default camera and the engine's (or a 540x960) screen.
CanvasEnvironment CurrentCanvasEnvironment();

}  // namespace platform::gui
