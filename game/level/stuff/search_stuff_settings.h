#pragma once
// SearchStuffSettings: content/settings/search_stuff.json, the hidden-stuff catalogue.
//
//   {"LivesCountOnStart": 3, "rooms": ["rooms/kitchen", "rooms/garden"],
//    "goalPackTemplate": "...", "goalPackSilhouetteTemplate": "...", "goalBarTemplate": "...",
//    "goalStepTemplate": "..."}
//
// allLevels is not written in the file: it is derived at load from the rooms, room by room and within
// a room in entry order (each entry's "Level" in rooms/<Id>.json), as the editor's UpdateLevels
// would. The saved hidden-stuff record has one slot per element, and GetLevelIndex gives the flat
// index that addresses both. A room file that is missing or has no readable entry list fails the
// load with the file, the JSON path and the reason; the rest of a room file is the room loader's.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/json/object_reader.h"

namespace game {

class SettingsCatalogue;

struct SearchStuffSettings {
  static constexpr const char* kContentKey = "settings/search_stuff";

  int32_t LivesCountOnStart = 3;
  std::vector<std::string> rooms;
  // Derived: every room's entries' pictures (content keys), in catalogue order.
  std::vector<std::string> allLevels;
  // Derived: how many entries each room of `rooms` has.
  std::vector<int32_t> roomLevelCounts;
  std::string goalPackTemplate;
  std::string goalPackSilhouetteTemplate;
  std::string goalBarTemplate;
  std::string goalStepTemplate;

  // levelIndex plus the entry counts of all rooms before roomIndex. Rooms outside the list count as
  // empty, so the caller's own range checks decide.
  int32_t GetLevelIndex(int32_t roomIndex, int32_t levelIndex) const;

  // Rebuilds allLevels and roomLevelCounts from the rooms; `loadRoom` gives a room's JSON by key.
  using RoomLoader = std::function<platform::json::Json(const std::string& roomKey)>;
  void UpdateLevels(const RoomLoader& loadRoom);

  static SearchStuffSettings Read(platform::json::ObjectReader& reader, const SettingsCatalogue& catalogue);
};

}  // namespace game
