#pragma once
// Camera: the level's one orthographic camera, placed by its Transform and never rotated.
//
//   auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
//   camera.transform().SetPosition({0, 0, -10});
//   camera.SetOrthographicSize(9.6f);               // half the view height, in world units
//   Vector2 world = camera.ScreenToWorld(tapPixel);  // screen pixels, origin bottom left, y up
//
// Maths (canvas_camera.h): H = 2s, W = H * Sw / Sh; sx = (wx - cx) / W * Sw + Sw / 2 and the same in
// y; ScreenToWorld is its inverse on the plane z = 0. The screen is the GuiSystem's when one exists
// (the renderer's size), else the engine's device screen.
//
// Canvases: every canvas is a camera-space canvas of the GuiSystem's CanvasCamera, so the enabled
// main camera pushes itself there when enabled, when its size changes and in every LateUpdate
// (after tweens moved it, before the frame is laid out and drawn). A camera moved after LateUpdate
// reaches the canvases in the next frame. Main() is the first enabled camera; only it pushes.
#include <vector>

#include "platform/base/vector.h"
#include "platform/gui/canvas_camera.h"
#include "platform/scene/component.h"

namespace platform::scene {

class Camera : public Component {
 public:
  static constexpr float kDefaultOrthographicSize = 5.0f;

  float OrthographicSize() const { return _orthographicSize; }
  // Throws ArgumentException for a size <= 0, which would collapse the view.
  void SetOrthographicSize(float size);

  gui::CanvasCamera ToCanvasCamera() const;
  Vector2 ScreenSize() const;
  // (W, H) in world units for the current screen.
  Vector2 ViewSizeInUnits() const;
  Vector2 WorldToScreen(Vector2 world) const;
  Vector2 ScreenToWorld(Vector2 screen) const;
  Vector2 WorldToViewport(Vector2 world) const;

  // The first active and enabled camera, or null.
  static Camera* Main();
  // Writes this camera into the GuiSystem when it is the main camera and a GuiSystem exists.
  void SyncCanvasCamera() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { SyncCanvasCamera(); }

 private:
  float _orthographicSize = kDefaultOrthographicSize;
};

}  // namespace platform::scene
