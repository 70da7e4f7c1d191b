#pragma once
// The two ways of keeping the level camera on the picture. Each clamps its drag target's world
// position in x and y against the shape and the main camera's view (W x H world units); z stays.
//
//   CameraClampInRectLogic inRect(&settings);     // regular: the view stays inside GetRectFull
//   inRect.Clamp(shape);
//   CameraClampOutRectLogic outRect(&settings);   // hidden-stuff: may leave the picture by half a view
//   outRect.Clamp(shape);
//
// The maths is also offered on plain values (ClampInRect / ClampOutRect) for callers and tests.
// A gone target or no main camera makes Clamp do nothing. Main thread only.
#include "game/level/camera/camera_settings.h"
#include "platform/base/rect.h"
#include "platform/base/vector.h"

namespace game {

class LevelShape;

class CameraClampInRectLogic {
 public:
  // ArgumentNullException naming the missing type.
  explicit CameraClampInRectLogic(const DragSettings* settings);

  void Clamp(const LevelShape& shape);

  // A rectangle narrower than the view centres x; each axis is limited to keep the view inside.
  static platform::Vector2 ClampInRect(platform::Vector2 position, platform::Rect rect, platform::Vector2 view);

 private:
  platform::Ref<platform::scene::Transform> _target;
};

class CameraClampOutRectLogic {
 public:
  // ArgumentNullException naming the missing type.
  explicit CameraClampOutRectLogic(const DragSettings* settings);

  void Clamp(const LevelShape& shape);

  // The view centre may go half a view past each edge; the top bound is lowered by bottomSpace.
  static platform::Vector2 ClampOutRect(platform::Vector2 position, platform::Rect rect, platform::Vector2 center,
                                        platform::Vector2 view, float bottomSpace);

 private:
  platform::Ref<platform::scene::Transform> _target;
};

// Lower bound first, then upper: with crossed bounds the upper one wins.
float CameraClampAxis(float value, float min, float max);

}  // namespace game
