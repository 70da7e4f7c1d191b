#include "game/level/camera/level_regular_camera.h"

#include <algorithm>

#include "game/level/play/level_shape.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/scene/camera.h"
#include "platform/scene/transform.h"

namespace game {

LevelRegularCamera::LevelRegularCamera(std::shared_ptr<LevelShape> levelShape) : _levelShape(std::move(levelShape)) {
  if (!_levelShape) throw platform::ArgumentNullException("levelShape");
}

void LevelRegularCamera::Prepare() {
  const platform::Rect full = _levelShape->GetRectFull();
  platform::scene::Camera* camera = platform::scene::Camera::Main();
  const platform::Vector2 screen = camera ? camera->ScreenSize() : platform::Vector2{9.0f, 16.0f};
  const float aspect = screen.y > 0.0f ? screen.x / screen.y : 9.0f / 16.0f;
  // Half the view height must hold half the picture's height, and half its width over the aspect.
  const float size = std::max(full.height * 0.5f, full.width * 0.5f / aspect);
  _fittedSize = size;
  if (!camera) {
    platform::Log::Warning("[LevelRegularCamera] No main camera; the picture is not framed.");
    return;
  }
  if (size > 0.0f) camera->SetOrthographicSize(size);
  const platform::Vector2 centre = full.Center();
  const platform::Vector3 position = camera->transform().Position();
  camera->transform().SetPosition({centre.x, centre.y, position.z});
}

float LevelRegularCamera::OrthographicSize() const {
  const platform::scene::Camera* camera = platform::scene::Camera::Main();
  return camera ? camera->OrthographicSize() : _fittedSize;
}

}  // namespace game
