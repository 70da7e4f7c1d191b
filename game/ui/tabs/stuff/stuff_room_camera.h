#pragma once
// StuffRoomCamera: points the level camera at a room picture of the rooms tab so the whole room
// fits above the bottom banner, and puts the camera back for the levels.
//
//   StuffRoomCamera camera(viewService);      // the level camera is the UI root's CameraController
//   camera.SetCameraToRoom(*model.CurrentRoom);
//   camera.Reset();                           // InitZoom and StartPosition again
//
// The fit joins the room rectangle with a strip of the banner's height right below it, centres the
// camera on the pair (room centre plus its offset) and sizes the view to their joined height. The
// banner is a screen strip, so its height in world units grows with the view: the height used is
// the one the banner has once the fit is applied, which leaves exactly the banner below the room.
//
// The controller is the main camera's (made there when it has none yet), looked up when the object is
// built and again on each use while there is no main camera; without one both calls do nothing.
// Main thread only.
#include <memory>

#include "platform/base/ref.h"
#include "platform/base/vector.h"

namespace game {

class CameraController;
class RoomImage;
class ViewService;

class StuffRoomCamera {
 public:
  struct Fit {
    platform::Vector3 position;
    float orthographicSize = 0.0f;
  };

  // ArgumentNullException naming the missing type. `controller` null: the main camera's.
  explicit StuffRoomCamera(std::shared_ptr<ViewService> viewService, CameraController* controller = nullptr);

  // The camera for a room of `size` centred at center + centerOffset with a strip of bannerHeight
  // below it; z is kept from the camera's start position.
  static Fit FitRoom(platform::Vector2 size, platform::Vector2 center, platform::Vector2 centerOffset,
                     float bannerHeight, float z);
  // The banner's world height once the view is as tall as the room plus that height, given the share
  // of the view height the banner takes now (0 when there is no banner, clamped below 1).
  static float BannerHeightForRoom(float roomHeight, float bannerShare);

  void SetCameraToRoom(const RoomImage& room);
  void Reset();
  // The share of the view's height the banner strip covers, from the current layout.
  float BannerShare() const;

  CameraController* Controller();

 private:
  std::shared_ptr<ViewService> _viewService;
  platform::Ref<CameraController> _controller;
};

}  // namespace game
