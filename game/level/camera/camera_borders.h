#pragma once
// CameraBorders: where the camera's view sits against the picture, for the edge shadows of the
// effects screen and the coordinates text of the zoom and hint events.
//
//   borders.Target = &camera.transform();
//   borders.Rect = platform::Rect(-10, -15, 20, 30);
//   if (borders.IsLeftOutOfRect()) ShowLeftShadow();
//   std::string where = borders.GetCoordinatesFromImage();   // "512/300"
//
// W and H are the main camera's view in world units; without a main camera (or a target) the view
// and the target read as zero. Rect and ImageSize are the playing picture's, from its content
// (PictureBorders), set by the level camera when the level is built.
#include <string>

#include "platform/base/rect.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/scene/transform.h"

namespace game {

struct CameraBorders {
  platform::Ref<platform::scene::Transform> Target;
  platform::Rect Rect;
  platform::Vector3 ImageSize;

  float GetLeft() const;
  float GetRight() const;
  float GetTop() const;
  float GetBottom() const;

  bool IsLeftOutOfRect() const { return GetLeft() <= Rect.XMin(); }
  bool IsRightOutOfRect() const { return GetRight() >= Rect.XMax(); }
  bool IsTopOutOfRect() const { return GetTop() >= Rect.YMax(); }
  bool IsBottomOutOfRect() const { return GetBottom() <= Rect.YMin(); }

  platform::Vector2 GetCoordinates() const;
  // "x/y" of the target in picture coordinates (origin at the picture's lower left), truncated.
  std::string GetCoordinatesFromImage() const;

 private:
  platform::Vector2 TargetPosition() const;
};

}  // namespace game
