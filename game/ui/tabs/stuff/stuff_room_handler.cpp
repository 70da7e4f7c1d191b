/*
 * Drives the room model and the camera together: each room change goes through CreateRoomByIndex,
 * which replaces the picture at once and leaves the clean-up to a coroutine one frame later. The
 * model holds the current picture and indices; the handler adds only the camera and the lifetime
 * token.
 */
#include "game/ui/tabs/stuff/stuff_room_handler.h"

#include "game/core/class_extensions.h"
#include "game/core/utils/engine/destroy_manager.h"
#include "game/ui/views/view_service.h"
#include "platform/async/frame.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

StuffRoomHandler::StuffRoomHandler(std::shared_ptr<StuffRoomModel> model, std::shared_ptr<ViewService> viewService,
                                   platform::async::CancellationToken lifetime)
    : _model(ClassExtensions::ThrowIfNull(model)),
      _camera(ClassExtensions::ThrowIfNull(viewService)),
      _lifetime(std::move(lifetime)) {}

void StuffRoomHandler::NextRoom() {
  if (!_model->IsCanNext()) return;
  CreateRoomByIndex(_model->CurrentRoomIndexOnScreen + 1, true);
}

void StuffRoomHandler::PrevRoom() {
  // Also stops at 0, because index -1 would be taken as the last room.
  if (_model->CurrentRoomIndexOnScreen <= 0) return;
  CreateRoomByIndex(_model->CurrentRoomIndexOnScreen - 1, true);
}

void StuffRoomHandler::CreateRoomByIndex(int32_t index, bool enable) {
  if (_model->RoomCount() == 0) return;
  // Must be read before the model overwrites CurrentRoom, or the old picture could no longer be
  // found and destroyed.
  platform::Ref<RoomImage> previous = _model->CurrentRoom;
  _model->CreateRoomByIndex(index);
  EnableRoom(enable);
  // EnableRoom(true) has just put the new picture at the origin, where the old one may still be;
  // it is parked again until FinishSwap.
  if (RoomImage* room = _model->CurrentRoom.Get()) room->transform().SetPosition(kParkedPosition);
  FinishSwap(weak_from_this(), std::move(previous), enable, _lifetime).Forget();
}

// Static with by-value parameters, so nothing in the suspended coroutine depends on the handler
// being alive.
platform::async::Task<void> StuffRoomHandler::FinishSwap(std::weak_ptr<StuffRoomHandler> weak,
                                                         platform::Ref<RoomImage> previous, bool enable,
                                                         platform::async::CancellationToken token) {
  co_await platform::async::NextFrame(token);
  auto self = weak.lock();
  if (!self) co_return;
  if (RoomImage* old = previous.Get()) DestroyManager::Destroy(old->gameObject());
  if (!enable) co_return;
  // With swaps 0 to 1 and 1 to 2 in one frame, the first destroys picture 0 and the second picture
  // 1; both place picture 2.
  if (RoomImage* room = self->_model->CurrentRoom.Get()) room->transform().SetPosition(kShownPosition);
}

void StuffRoomHandler::CreateLastRoom(bool enable) {
  _model->UpdateSelection();
  CreateRoomByIndex(_model->CurrentRoomIndex, enable);
}

void StuffRoomHandler::RestoreRoom(bool enable) {
  // Saved first because UpdateSelection overwrites it: if finishing room 1 moves the selection to
  // room 2, room 1 is still the one created.
  const int32_t played = _model->CurrentRoomIndex;
  _model->UpdateSelection();
  CreateRoomByIndex(played, enable);
}

void StuffRoomHandler::EnableRoom(bool trigger) {
  RoomImage* room = _model->CurrentRoom.Get();
  if (!room) return;
  const int32_t onScreen = _model->CurrentRoomIndexOnScreen;
  for (size_t j = 0; j < room->levelItems.size(); ++j) {
    RoomItem* item = room->levelItems[j].Get();
    if (!item) continue;
    // The position in levelItems serves as the level number within the room, so empty slots are
    // skipped but still counted.
    item->Mark(!item->Level.empty() && _model->IsLevelCompleted(onScreen, static_cast<int32_t>(j)));
  }
  if (trigger) {
    _camera.SetCameraToRoom(*room);
    room->transform().SetPosition(kShownPosition);
  } else {
    room->transform().SetPosition(kParkedPosition);
  }
}

}  // namespace game
