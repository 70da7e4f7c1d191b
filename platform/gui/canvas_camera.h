#pragma once
// CanvasCamera: the one orthographic camera every canvas is a camera-space canvas of, and the
// world <-> screen maths it implies.
//
//   CanvasCamera camera{{0, 0, -10}, 5};                 // 10 world units tall
//   Vector2 px = WorldToScreen(camera, {540, 960}, {1, 2});
//
// Orthographic size s is half the view height: H = 2s, W = 2s * Sw / Sh. Screen pixels have their
// origin at the bottom left, y up; the camera never rotates, so the inverse is exact.
#include "platform/base/matrix.h"
#include "platform/base/vector.h"

namespace platform::gui {

struct CanvasCamera {
  Vector3 position{0.0f, 0.0f, -10.0f};
  float orthographicSize = 5.0f;

  bool operator==(const CanvasCamera&) const = default;
};

// The camera's view (W, H) in world units for a screen of `screen` pixels.
Vector2 ViewSizeInUnits(const CanvasCamera& camera, Vector2 screen);
// sx = (wx - cx) / W * Sw + Sw / 2, sy = (wy - cy) / H * Sh + Sh / 2, as a matrix.
Matrix2D WorldToScreenMatrix(const CanvasCamera& camera, Vector2 screen);
Vector2 WorldToScreen(const CanvasCamera& camera, Vector2 screen, Vector2 world);
// On the plane z = 0.
Vector2 ScreenToWorld(const CanvasCamera& camera, Vector2 screen, Vector2 pixel);

}  // namespace platform::gui
