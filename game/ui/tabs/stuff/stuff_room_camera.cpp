#include "game/ui/tabs/stuff/stuff_room_camera.h"

#include <algorithm>

#include "game/core/class_extensions.h"
#include "platform/base/matrix.h"
#include "game/core/utils/rect_extensions.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/items/room_image.h"
#include "game/ui/views/view_service.h"
#include "platform/gui/canvas.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

namespace {
// A banner that covered (nearly) the whole view would leave no room; the share is kept below this.
constexpr float kMaxBannerShare = 0.9f;
// The controller lives on the main camera and is made there on first use, so the tab can frame a room
// before any level has been built.
CameraController* FindController() {
  if (!platform::scene::Camera::Main()) return nullptr;
  return &CameraController::Ensure();
}

}  // namespace

StuffRoomCamera::StuffRoomCamera(std::shared_ptr<ViewService> viewService, CameraController* controller)
    : _viewService(ClassExtensions::ThrowIfNull(viewService)), _controller(controller) {
  if (!_controller) _controller = FindController();
}

StuffRoomCamera::Fit StuffRoomCamera::FitRoom(platform::Vector2 size, platform::Vector2 center,
                                              platform::Vector2 centerOffset, float bannerHeight, float z) {
  const platform::Rect room(-size.x / 2.0f, -size.y / 2.0f, size.x, size.y);
  const platform::Rect below(-size.x / 2.0f, -size.y / 2.0f - bannerHeight, size.x, bannerHeight);
  const platform::Rect joined = RectExtensions::Encapsulate(room, below);
  Fit fit;
  fit.position = {center.x + centerOffset.x, center.y + centerOffset.y - bannerHeight / 2.0f, z};
  fit.orthographicSize = joined.height / 2.0f;
  return fit;
}

float StuffRoomCamera::BannerHeightForRoom(float roomHeight, float bannerShare) {
  const float share = std::clamp(bannerShare, 0.0f, kMaxBannerShare);
  // The view of height H holds the room and the banner: H = h + share * H.
  return roomHeight * share / (1.0f - share);
}

float StuffRoomCamera::BannerShare() const {
  UIRoot* root = _viewService->Root();
  platform::gui::RectTransform* bottom = root && root->DynamicCanvas() ? root->DynamicCanvas()->Bottom() : nullptr;
  platform::gui::Canvas* canvas = bottom ? bottom->RootCanvas() : nullptr;
  if (!canvas) return 0.0f;
  // The view is measured through the same canvas-to-world mapping as the banner, so the share holds
  // whatever the camera's zoom is at this moment.
  const platform::Rect view = canvas->RootRect();
  const platform::Matrix2D toWorld = canvas->CanvasToWorld();
  const float viewHeight = (toWorld.Apply({view.XMin(), view.YMax()}) - toWorld.Apply({view.XMin(), view.YMin()})).Length();
  if (viewHeight <= 0.0f) return 0.0f;
  return _viewService->GetBannerRect().height / viewHeight;
}

CameraController* StuffRoomCamera::Controller() {
  if (!_controller) _controller = FindController();
  return _controller.Get();
}

void StuffRoomCamera::SetCameraToRoom(const RoomImage& room) {
  CameraController* controller = Controller();
  if (!controller) return;
  const float banner = BannerHeightForRoom(room.size.y, BannerShare());
  const Fit fit = FitRoom(room.size, room.center, room.centerOffset, banner, controller->StartPosition().z);
  controller->transform().SetPosition(fit.position);
  if (platform::scene::Camera* camera = controller->Camera()) camera->SetOrthographicSize(fit.orthographicSize);
}

void StuffRoomCamera::Reset() {
  CameraController* controller = Controller();
  if (!controller) return;
  controller->ResetZoom();
  controller->ResetPosition();
}

}  // namespace game
