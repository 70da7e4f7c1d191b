/*
 * Compares the screen with the reference ratio and converts the camera's size to world units. The
 * forms without explicit values read the current canvas environment on each call, then hand over
 * to the pure calculations.
 */
#include "game/core/utils/engine/screen_utils.h"

#include <algorithm>

#include "platform/gui/canvas.h"
#include "platform/gui/canvas_camera.h"

namespace game {

using platform::Vector2;

Vector2 ScreenUtils::ScreenSizeInUnits(const platform::gui::CanvasCamera* camera) {
  const auto environment = platform::gui::CurrentCanvasEnvironment();
  const auto& used = camera ? *camera : environment.camera;
  // A screen without height gives aspect 0, hence width 0, instead of a division by zero.
  const float aspect = environment.screen.y > 0.0f ? environment.screen.x / environment.screen.y : 0.0f;
  return ScreenSizeInUnits(used.orthographicSize, aspect);
}

Vector2 ScreenUtils::ScreenSizeInUnits(float orthographicSize, float aspect) {
  const float height = 2.0f * orthographicSize;
  return {height * aspect, height};
}

Vector2 ScreenUtils::GetAspectSizeNormal() {
  return GetAspectSizeNormal(platform::gui::CurrentCanvasEnvironment().screen);
}

Vector2 ScreenUtils::GetAspectSizeNormal(Vector2 screen) {
  const float a = targetAspectRatio.x / screen.x;
  const float b = targetAspectRatio.y / screen.y;
  // Dividing by the larger ratio makes that part exactly 1: 1080 x 1440 gives (0.75, 1).
  const float m = std::max(a, b);
  return {a / m, b / m};
}

bool ScreenUtils::IsAspectPreferredHeight() {
  return IsAspectPreferredHeight(platform::gui::CurrentCanvasEnvironment().screen);
}

bool ScreenUtils::IsAspectPreferredHeight(Vector2 screen) {
  const Vector2 s = GetAspectSizeNormal(screen);
  // At 9:16 rounding may leave either part just off 1, so this near match is tested before the
  // exact comparison below.
  if ((s - Vector2::One()).SqrLength() < 1e-10f) return true;
  return s.y != 1.0f;
}

}  // namespace game
