/*
 * Converts between world, screen and viewport coordinates and keeps the GuiSystem's camera in step
 * with the main one. Enabled cameras sit in one shared registry in the order they were enabled,
 * and its front is the main camera. The conversions pass this camera's position and size, with the
 * current screen size, to the gui functions, so they also work for a camera that is not the main
 * one.
 */
#include "platform/scene/camera.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/base/exceptions.h"
#include "platform/gui/gui_system.h"
#include "platform/scene/transform.h"

namespace platform::scene {

namespace {
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> all;
  return all;
}
}  // namespace

void Camera::SetOrthographicSize(float size) {
  // Written as a negated test so that NaN is refused too.
  if (!(size > 0.0f)) throw ArgumentException("Camera::SetOrthographicSize: the size must be above zero");
  _orthographicSize = size;
  SyncCanvasCamera();
}

gui::CanvasCamera Camera::ToCanvasCamera() const { return {transform().Position(), _orthographicSize}; }

Vector2 Camera::ScreenSize() const {
  if (const gui::GuiSystem* gui = gui::GuiSystem::TryCurrent()) return gui->ScreenSize();
  if (const app::Engine* engine = app::Engine::Current()) {
    return {static_cast<float>(engine->Device().screenWidth), static_cast<float>(engine->Device().screenHeight)};
  }
  // With neither a GuiSystem nor an engine the screen is 0 x 0, which WorldToViewport has to guard
  // against.
  return {};
}

Vector2 Camera::ViewSizeInUnits() const { return gui::ViewSizeInUnits(ToCanvasCamera(), ScreenSize()); }

Vector2 Camera::WorldToScreen(Vector2 world) const { return gui::WorldToScreen(ToCanvasCamera(), ScreenSize(), world); }

Vector2 Camera::ScreenToWorld(Vector2 screen) const {
  return gui::ScreenToWorld(ToCanvasCamera(), ScreenSize(), screen);
}

Vector2 Camera::WorldToViewport(Vector2 world) const {
  const Vector2 screen = ScreenSize();
  const Vector2 pixel = WorldToScreen(world);
  // On a 1920 x 1080 screen pixel (960, 270) becomes (0.5, 0.25); a screen side of zero gives 0
  // instead of a division by zero.
  return {screen.x > 0.0f ? pixel.x / screen.x : 0.0f, screen.y > 0.0f ? pixel.y / screen.y : 0.0f};
}

Camera* Camera::Main() {
  const auto& all = Registry();
  return all.empty() ? nullptr : all.front();
}

void Camera::SyncCanvasCamera() const {
  if (Main() != this) return;
  if (gui::GuiSystem* gui = gui::GuiSystem::TryCurrent()) gui->SetCamera(ToCanvasCamera());
}

void Camera::OnEnable() {
  auto& all = Registry();
  // The search keeps a camera from being listed twice. One that is disabled and enabled again
  // joins at the back, so it may lose its place as main camera.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  SyncCanvasCamera();
}

void Camera::OnDisable() {
  std::erase(Registry(), this);
  // The camera now in front is pushed at once instead of waiting for its LateUpdate. When none is
  // left, nothing is pushed.
  if (Camera* next = Main()) next->SyncCanvasCamera();
}

}  // namespace platform::scene
