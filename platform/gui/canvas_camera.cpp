/*
 * Converts between world units and screen pixels for an orthographic camera, with both directions
 * built on the one matrix from WorldToScreenMatrix.
 */
#include "platform/gui/canvas_camera.h"

namespace platform::gui {

Vector2 ViewSizeInUnits(const CanvasCamera& camera, Vector2 screen) {
  const float height = 2.0f * camera.orthographicSize;
  // With orthographicSize 5, a 540x960 screen shows 5.625 x 10 units.
  const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
  return {height * aspect, height};
}

Matrix2D WorldToScreenMatrix(const CanvasCamera& camera, Vector2 screen) {
  const Vector2 view = ViewSizeInUnits(camera, screen);
  const Vector2 pixelsPerUnit{view.x > 0.0f ? screen.x / view.x : 0.0f, view.y > 0.0f ? screen.y / view.y : 0.0f};
  // Applied right to left: camera to origin, units to pixels, origin to screen centre. At 96
  // pixels per unit on 540x960, a point one unit above the camera lands at (270, 576).
  return Matrix2D::Translation(screen * 0.5f) * Matrix2D::Scaling(pixelsPerUnit) *
         Matrix2D::Translation(-camera.position.XY());
}

Vector2 WorldToScreen(const CanvasCamera& camera, Vector2 screen, Vector2 world) {
  return WorldToScreenMatrix(camera, screen).Apply(world);
}

Vector2 ScreenToWorld(const CanvasCamera& camera, Vector2 screen, Vector2 pixel) {
  return WorldToScreenMatrix(camera, screen).Inverse().Apply(pixel);
}

}  // namespace platform::gui
