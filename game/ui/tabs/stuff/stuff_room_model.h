#pragma once
// StuffRoomModel: the rooms tab's selection rules over the saved hidden-stuff record, the catalogue
// and the stars. It is also the index source of the hidden-stuff level start: GetCurrentLevelIndex
// runs the selection search on every call, so it follows the record and the stars as they change.
//
//   StuffRoomModel model(recordSource, catalogue, lastUnlockedRoom);
//   model.UpdateSelection();                       // CurrentRoomIndex / CurrentItemIndex
//   int32_t index = model.GetCurrentLevelIndex();  // -1: nothing left to play in the unlocked rooms
//
// The three sources are functions so the record is read fresh each time (a reset save replaces it).
// CreateRoomByIndex records which room exists and asks the room factory for a live copy of that
// room's picture (CurrentRoom); it never destroys the picture it replaces, which is the room
// handler's job (it keeps the old one until the next physics step). Without a factory, or when the
// factory fails, only the index is kept and CurrentRoom stays empty. CurrentRoomItem is the entry of
// the selected level on CurrentRoom, so it is only set while the selected room is the one that
// exists. The pictures are watched through Ref: a destroyed one reads as empty. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/core/storage/records/stuff_data.h"
#include "game/level/items/room_image.h"
#include "game/level/items/room_item.h"
#include "game/level/stuff/i_stuff_level_index_source.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "game/ui/tabs/stuff/stuff_room_selection.h"

namespace game {

class StuffRoomModel final : public IStuffLevelIndexSource {
 public:
  using RecordSource = std::function<std::shared_ptr<storage::StuffData>()>;
  using UnlockedRoomSource = std::function<int32_t()>;
  // Makes a live copy of the picture of a room (a valid index) and returns it, or null when it could
  // not be made. May be left empty where no scene is wanted.
  using RoomFactory = std::function<RoomImage*(int32_t room)>;

  // ArgumentNullException naming the missing type.
  StuffRoomModel(RecordSource record, std::shared_ptr<const SearchStuffSettings> catalogue, UnlockedRoomSource stars);

  void SetRoomFactory(RoomFactory factory) { _roomFactory = std::move(factory); }

  platform::Ref<RoomImage> CurrentRoom;
  platform::Ref<RoomItem> CurrentRoomItem;
  int32_t CurrentRoomIndexOnScreen = -1;
  int32_t CurrentRoomIndex = -1;
  int32_t CurrentItemIndex = -1;

  bool IsHasRoom() const { return CurrentRoomIndexOnScreen >= 0; }
  bool IsHasRoomItem() const { return CurrentRoomIndex >= 0 && CurrentItemIndex >= 0; }
  bool IsCanNext() const { return CurrentRoomIndexOnScreen + 1 < RoomCount(); }
  int32_t RoomCount() const { return static_cast<int32_t>(_catalogue->rooms.size()); }
  const SearchStuffSettings& Catalogue() const { return *_catalogue; }

  StuffSelection FindSelection() const;
  void UpdateSelection();
  int32_t GetCurrentLevelIndex() const override;
  // -1 stands for the last room. ArgumentException for any other index outside the catalogue, or
  // InvalidOperationException when the catalogue has no room.
  void CreateRoomByIndex(int32_t room);
  // False for an index outside the catalogue or the record.
  bool IsLevelCompleted(int32_t room, int32_t level) const;

 private:
  void RefreshRoomItem();

  RecordSource _record;
  std::shared_ptr<const SearchStuffSettings> _catalogue;
  UnlockedRoomSource _stars;
  RoomFactory _roomFactory;
};

}  // namespace game
