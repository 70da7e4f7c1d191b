/*
 * Derives the selected room and entry from the saved record, the catalogue and the stars, and
 * tracks which room's picture exists. The selected room and the room on screen are separate
 * indices that may differ; RefreshRoomItem runs after either changes and links them through
 * CurrentRoomItem.
 */
#include "game/ui/tabs/stuff/stuff_room_model.h"

#include "game/core/class_extensions.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace game {

StuffRoomModel::StuffRoomModel(RecordSource record, std::shared_ptr<const SearchStuffSettings> catalogue,
                               UnlockedRoomSource stars)
    : _record(std::move(record)), _catalogue(std::move(catalogue)), _stars(std::move(stars)) {
  // The members are checked, since the parameters have already been moved from.
  ClassExtensions::ThrowIfNull(_record);
  ClassExtensions::ThrowIfNull(_catalogue);
  ClassExtensions::ThrowIfNull(_stars);
}

StuffSelection StuffRoomModel::FindSelection() const {
  std::shared_ptr<storage::StuffData> record = _record();
  static const std::vector<int32_t> kNone;
  // A missing record counts as one with no completed levels.
  return FindStuffSelection(_catalogue->roomLevelCounts, record ? record->levelsCompleted : kNone, _stars());
}

void StuffRoomModel::UpdateSelection() {
  const StuffSelection selection = FindSelection();
  CurrentRoomIndex = selection.room;
  CurrentItemIndex = selection.HasItem() ? selection.item : -1;
  RefreshRoomItem();
}

void StuffRoomModel::RefreshRoomItem() {
  CurrentRoomItem = nullptr;
  RoomImage* room = CurrentRoom.Get();
  // While another room is on screen, the item index would point at an unrelated entry of that
  // room, so the item stays null.
  if (!room || CurrentItemIndex < 0 || CurrentRoomIndex != CurrentRoomIndexOnScreen) return;
  if (static_cast<size_t>(CurrentItemIndex) < room->levelItems.size()) {
    CurrentRoomItem = room->levelItems[static_cast<size_t>(CurrentItemIndex)].Get();
  }
}

// Searches afresh and leaves the Current fields untouched, so it needs no earlier UpdateSelection.
int32_t StuffRoomModel::GetCurrentLevelIndex() const {
  const StuffSelection selection = FindSelection();
  if (!selection.HasItem()) return kNoLevel;
  return _catalogue->GetLevelIndex(selection.room, selection.item);
}

void StuffRoomModel::CreateRoomByIndex(int32_t room) {
  if (RoomCount() == 0) throw platform::InvalidOperationException("CreateRoomByIndex: the catalogue has no room");
  // Done before the range check: with 4 rooms, -1 becomes 3, while -2 and 4 throw.
  if (room == -1) room = RoomCount() - 1;
  if (room < 0 || room >= RoomCount()) {
    throw platform::ArgumentException(platform::Format("CreateRoomByIndex: room {0} is outside 0..{1}", room,
                                                       RoomCount() - 1));
  }
  // Index and picture are both set before the refresh, which compares the index with the selection
  // and reads the entry from the picture.
  CurrentRoomIndexOnScreen = room;
  CurrentRoom = _roomFactory ? _roomFactory(room) : nullptr;
  RefreshRoomItem();
}

bool StuffRoomModel::IsLevelCompleted(int32_t room, int32_t level) const {
  if (room < 0 || room >= RoomCount() || level < 0 || level >= _catalogue->roomLevelCounts[static_cast<size_t>(room)]) {
    return false;
  }
  std::shared_ptr<storage::StuffData> record = _record();
  const int32_t flat = _catalogue->GetLevelIndex(room, level);
  // The record may be shorter than the catalogue; levels past its end count as not completed.
  if (!record || flat < 0 || static_cast<size_t>(flat) >= record->levelsCompleted.size()) return false;
  return record->levelsCompleted[static_cast<size_t>(flat)] == 1;
}

}  // namespace game
