#pragma once
// FindStuffSelection: which hidden-stuff level the rooms tab's play button starts. It is not the room
// on screen but the first level not yet completed among the rooms the stars have unlocked.
//
//   StuffSelection s = FindStuffSelection({3, 2}, {1, 1, 0, 0, 0}, 0);   // room 0, entry 2
//   if (!s.HasItem()) { /* nothing to play in the unlocked rooms */ }
//
// A missing slot of the completed list (a record shorter than the catalogue) counts as not completed,
// so a fresh or short save never reads past its end. Pure function, no state.
#include <cstdint>
#include <vector>

namespace game {

struct StuffSelection {
  int32_t room = -1;  // index in the catalogue's rooms, -1 for none
  int32_t item = -1;  // index of the entry in that room, -1 for none

  bool HasRoom() const { return room >= 0; }
  bool HasItem() const { return room >= 0 && item >= 0; }
  bool operator==(const StuffSelection&) const = default;
};

// roomLevelCounts: entries per room in catalogue order; levelsCompleted: one slot per level by flat
// index, 1 when completed; lastUnlockedRoom: the last room the stars have unlocked (-1 while none).
// Rooms past lastUnlockedRoom answer (previous room, no entry); all completed answers (none, none).
StuffSelection FindStuffSelection(const std::vector<int32_t>& roomLevelCounts,
                                  const std::vector<int32_t>& levelsCompleted, int32_t lastUnlockedRoom);

}  // namespace game
