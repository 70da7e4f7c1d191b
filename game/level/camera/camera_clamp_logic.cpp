/*
 * Keeps a camera target's x and y within limits worked out from a level's rectangle and the size
 * of the main camera's view. Both classes take the target handle from the settings once, at
 * construction. Their Clamp methods read the shape anew on each call and hand the plain rectangle
 * maths to ClampTarget, which supplies the position and view size and writes back a changed
 * result.
 */
#include "game/level/camera/camera_clamp_logic.h"

#include "game/core/class_extensions.h"
#include "game/level/play/level_shape.h"
#include "platform/scene/camera.h"

namespace game {

namespace {

const DragSettings& Checked(const DragSettings* settings) {
  ClassExtensions::ThrowIfNull(settings);
  return *settings;
}

// Clamps the target against the main camera's view; does nothing when either is missing.
template <typename ClampFn>
void ClampTarget(platform::scene::Transform* target, ClampFn clamp) {
  const platform::scene::Camera* camera = platform::scene::Camera::Main();
  if (!target || !camera) return;
  const platform::Vector3 p = target->Position();
  const platform::Vector2 clamped = clamp(platform::Vector2{p.x, p.y}, camera->ViewSizeInUnits());
  if (clamped.x != p.x || clamped.y != p.y) target->SetPosition({clamped.x, clamped.y, p.z});
}

}  // namespace

float CameraClampAxis(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

CameraClampInRectLogic::CameraClampInRectLogic(const DragSettings* settings) : _target(Checked(settings).Target) {}

platform::Vector2 CameraClampInRectLogic::ClampInRect(platform::Vector2 position, platform::Rect rect,
                                                      platform::Vector2 view) {
  platform::Vector2 result = position;
  // The limits apply to the view's centre, so each lies half a view inside its edge. A width of 20
  // from x 0 with a view 10 wide gives 5 to 15; with a width of 8 they would cross at 5 and 3, so
  // x takes the middle, 4.
  if (rect.width <= view.x) {
    result.x = rect.x + rect.width * 0.5f;
  } else {
    result.x = CameraClampAxis(position.x, rect.x + view.x * 0.5f, rect.x + rect.width - view.x * 0.5f);
  }
  result.y = CameraClampAxis(position.y, rect.y + view.y * 0.5f, rect.y + rect.height - view.y * 0.5f);
  return result;
}

void CameraClampInRectLogic::Clamp(const LevelShape& shape) {
  const platform::Rect rect = shape.GetRectFull();
  ClampTarget(_target.Get(), [&](platform::Vector2 p, platform::Vector2 view) { return ClampInRect(p, rect, view); });
}

CameraClampOutRectLogic::CameraClampOutRectLogic(const DragSettings* settings) : _target(Checked(settings).Target) {}

platform::Vector2 CameraClampOutRectLogic::ClampOutRect(platform::Vector2 position, platform::Rect rect,
                                                        platform::Vector2 center, platform::Vector2 view,
                                                        float bottomSpace) {
  const float x = CameraClampAxis(position.x, rect.x + center.x - view.x * 0.5f,
                                  rect.x + rect.width + center.x + view.x * 0.5f);
  // center shifts both bounds, and bottomSpace comes off the upper one only. With rect.y -5,
  // height 10, center.y 1, view.y 6 and bottomSpace 2 the range is -7 to 7; without bottomSpace it
  // would end at 9.
  const float y = CameraClampAxis(position.y, rect.y + center.y - view.y * 0.5f,
                                  rect.y + rect.height + center.y + view.y * 0.5f - bottomSpace);
  return {x, y};
}

void CameraClampOutRectLogic::Clamp(const LevelShape& shape) {
  const platform::Rect rect = shape.Rect();
  const platform::Vector2 center{shape.Center().x, shape.Center().y};
  const float bottomSpace = 2.0f * shape.GetDynamicBottomHeight();
  ClampTarget(_target.Get(), [&](platform::Vector2 p, platform::Vector2 view) {
    return ClampOutRect(p, rect, center, view, bottomSpace);
  });
}

}  // namespace game
