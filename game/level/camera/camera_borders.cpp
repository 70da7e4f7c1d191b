/*
 * Derives the edges of the main camera's view from the target's position and half the view size,
 * and turns that position into a coordinate text. Nothing is cached: each call reads the target
 * afresh, and each edge the camera too, so results follow movement and zoom.
 */
#include "game/level/camera/camera_borders.h"

#include "platform/base/format.h"
#include "platform/scene/camera.h"

namespace game {

namespace {

platform::Vector2 MainViewInUnits() {
  const platform::scene::Camera* camera = platform::scene::Camera::Main();
  return camera ? camera->ViewSizeInUnits() : platform::Vector2::Zero();
}

}  // namespace

platform::Vector2 CameraBorders::TargetPosition() const {
  const platform::scene::Transform* target = Target.Get();
  if (!target) return platform::Vector2::Zero();
  const platform::Vector3 p = target->Position();
  return {p.x, p.y};
}

// With the target at x 3 and a view 10 wide, the left edge is -2 and the right edge 8.
float CameraBorders::GetLeft() const { return TargetPosition().x - MainViewInUnits().x * 0.5f; }
float CameraBorders::GetRight() const { return TargetPosition().x + MainViewInUnits().x * 0.5f; }
float CameraBorders::GetTop() const { return TargetPosition().y + MainViewInUnits().y * 0.5f; }
float CameraBorders::GetBottom() const { return TargetPosition().y - MainViewInUnits().y * 0.5f; }

platform::Vector2 CameraBorders::GetCoordinates() const { return TargetPosition(); }

std::string CameraBorders::GetCoordinatesFromImage() const {
  // Half the image size moves the origin from the centre to the corner: x -88 with a width of 1200
  // gives 512.
  const platform::Vector2 p = TargetPosition();
  // The cast truncates toward zero, as the event's readers expect.
  const int x = static_cast<int>(p.x + ImageSize.x * 0.5f);
  const int y = static_cast<int>(p.y + ImageSize.y * 0.5f);
  return platform::Format("{0}/{1}", x, y);
}

}  // namespace game
