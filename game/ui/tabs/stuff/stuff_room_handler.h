#pragma once
// StuffRoomHandler: creates, swaps, parks and shows the rooms tab's room pictures in the level scene.
//
//   auto rooms = std::make_shared<StuffRoomHandler>(model, viewService, lifetime.Token());
//   rooms->CreateLastRoom(true);     // the selected room, shown and framed by the camera
//   rooms->NextRoom();               // the next room, shown
//   rooms->EnableRoom(false);        // parked out of view at ParkedPosition
//
// A swap (CreateRoomByIndex) makes the new picture at once, parks it, and keeps the old picture
// until the next physics step (the next frame, when the touch phase queries colliders again), so the
// two never overlap in one; then it destroys the old one and, when shown, brings the newest picture
// (the model's current one, if swaps overlap) to the origin. Rapid calls each start their own swap
// and each destroys only the picture that was current when it started, so one picture is left.
//
// Lifetime: make it with make_shared (swaps watch it weakly). A pending swap ends without touching
// anything once `lifetime` is cancelled or the handler is gone. Needs a platform::async::Runtime.
// Main thread only.
#include <cstdint>
#include <memory>

#include "game/ui/tabs/stuff/stuff_room_camera.h"
#include "game/ui/tabs/stuff/stuff_room_model.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/vector.h"

namespace game {

class ViewService;

class StuffRoomHandler final : public std::enable_shared_from_this<StuffRoomHandler> {
 public:
  static constexpr platform::Vector3 kParkedPosition{-1000.0f, 0.0f, 0.0f};
  static constexpr platform::Vector3 kShownPosition{0.0f, 0.0f, 0.0f};

  // ArgumentNullException naming the missing type.
  StuffRoomHandler(std::shared_ptr<StuffRoomModel> model, std::shared_ptr<ViewService> viewService,
                   platform::async::CancellationToken lifetime = {});

  StuffRoomModel& Model() const { return *_model; }
  StuffRoomCamera& Camera() { return _camera; }

  // Past the first or last room they do nothing.
  void NextRoom();
  void PrevRoom();
  // Starts the swap to `index` (-1: the last room) and returns at once. Without rooms it does nothing.
  void CreateRoomByIndex(int32_t index, bool enable);
  void CreateLastRoom(bool enable);
  // After a level: the room that was played, even when the selection has moved to the next room.
  void RestoreRoom(bool enable);
  // Marks the completed entries of the current picture, then frames and shows it, or parks it.
  void EnableRoom(bool trigger);

 private:
  static platform::async::Task<void> FinishSwap(std::weak_ptr<StuffRoomHandler> weak,
                                                platform::Ref<RoomImage> previous, bool enable,
                                                platform::async::CancellationToken token);

  std::shared_ptr<StuffRoomModel> _model;
  StuffRoomCamera _camera;
  platform::async::CancellationToken _lifetime;
};

}  // namespace game
