/*
 * Loads the catalogue settings and flattens the rooms' level lists into one sequence. Read takes
 * the plain fields first, then UpdateLevels loads each listed room, appending its levels and
 * recording their count. GetLevelIndex relies on those counts to turn a room and a position within
 * it into a flat index.
 */
#include "game/level/stuff/search_stuff_settings.h"

#include "game/core/settings/settings_catalogue.h"

namespace game {

// With counts 3, 5 and 2, room 2 and level 1 give 1 + 3 + 5 = 9. A negative room adds nothing, and
// levelIndex itself is not checked.
int32_t SearchStuffSettings::GetLevelIndex(int32_t roomIndex, int32_t levelIndex) const {
  int32_t index = levelIndex;
  for (int32_t room = 0; room < roomIndex && room < static_cast<int32_t>(roomLevelCounts.size()); ++room) {
    index += roomLevelCounts[static_cast<size_t>(room)];
  }
  return index;
}

// Both lists are cleared together and grow in step, so the counts always add up to the size of
// allLevels once it finishes.
void SearchStuffSettings::UpdateLevels(const RoomLoader& loadRoom) {
  allLevels.clear();
  roomLevelCounts.clear();
  for (const std::string& roomKey : rooms) {
    const std::string source = "content/" + roomKey + ".json";
    platform::json::ObjectReader room(loadRoom(roomKey), source);
    int32_t count = 0;
    for (platform::json::ObjectReader entry : room.Array("levelItems")) {
      allLevels.push_back(entry.Require<std::string>("Level"));
      ++count;
    }
    // An empty room still records 0, which keeps the counts aligned with the positions in rooms.
    roomLevelCounts.push_back(count);
  }
}

SearchStuffSettings SearchStuffSettings::Read(platform::json::ObjectReader& reader, const SettingsCatalogue& catalogue) {
  SearchStuffSettings s;
  s.LivesCountOnStart = reader.Get<int32_t>("LivesCountOnStart", s.LivesCountOnStart);
  s.rooms = reader.Get<std::vector<std::string>>("rooms", s.rooms);
  s.goalPackTemplate = reader.Get<std::string>("goalPackTemplate", s.goalPackTemplate);
  s.goalPackSilhouetteTemplate = reader.Get<std::string>("goalPackSilhouetteTemplate", s.goalPackSilhouetteTemplate);
  s.goalBarTemplate = reader.Get<std::string>("goalBarTemplate", s.goalBarTemplate);
  s.goalStepTemplate = reader.Get<std::string>("goalStepTemplate", s.goalStepTemplate);
  reader.Finish();
  // Must follow the reading of rooms, which it walks.
  s.UpdateLevels([&catalogue](const std::string& roomKey) { return catalogue.LoadContent(roomKey); });
  return s;
}

}  // namespace game
