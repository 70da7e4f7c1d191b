#pragma once
// ScreenUtils: the screen's geometry against the game's 9:16 portrait reference.
//
//   Vector2 view = ScreenUtils::ScreenSizeInUnits();            // (W, H) of the current camera
//   Vector2 s = ScreenUtils::GetAspectSizeNormal();             // 1080 x 2400 -> (1, 0.8)
//   if (ScreenUtils::IsAspectPreferredHeight()) { ... }          // as tall as 9:16 or taller
//
// The screen is the one every canvas lays out against (the renderer's size, else the engine's
// device, else 540 x 960); the camera is the GUI system's unless one is given. Each has a form over
// explicit values for callers (and tests) that hold them.
//   ScreenSizeInUnits: H = 2 * orthographic size, W = H * aspect (screen width / height).
//   GetAspectSizeNormal: a = 9 / width, b = 16 / height, m = max(a, b) -> (a / m, b / m); one part is 1.
//   IsAspectPreferredHeight: s = GetAspectSizeNormal(); true when s is (1, 1) within a squared
//     distance below 1e-10, else when s.y is not 1.
#include "platform/base/vector.h"

namespace platform::gui {
struct CanvasCamera;
}

namespace game {

class ScreenUtils {
 public:
  static constexpr platform::Vector2 targetAspectRatio{9.0f, 16.0f};

  static platform::Vector2 ScreenSizeInUnits(const platform::gui::CanvasCamera* camera = nullptr);
  static platform::Vector2 ScreenSizeInUnits(float orthographicSize, float aspect);

  static platform::Vector2 GetAspectSizeNormal();
  static platform::Vector2 GetAspectSizeNormal(platform::Vector2 screen);

  static bool IsAspectPreferredHeight();
  static bool IsAspectPreferredHeight(platform::Vector2 screen);
};

}  // namespace game
