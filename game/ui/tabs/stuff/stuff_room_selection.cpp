/*
 * Turns each room and entry into one flat slot while walking the catalogue in order, and answers
 * with the first slot that does not hold 1.
 */
#include "game/ui/tabs/stuff/stuff_room_selection.h"

#include <cstddef>

namespace game {

StuffSelection FindStuffSelection(const std::vector<int32_t>& roomLevelCounts,
                                  const std::vector<int32_t>& levelsCompleted, int32_t lastUnlockedRoom) {
  std::size_t flat = 0;
  for (std::size_t i = 0; i < roomLevelCounts.size(); ++i) {
    const int32_t room = static_cast<int32_t>(i);
    // Counts {3, 2}, completed {1, 1, 1} and limit 0 answer (0, -1) here; limit -1 answers (-1,
    // -1).
    if (room > lastUnlockedRoom) return StuffSelection{room - 1, -1};
    for (int32_t j = 0; j < roomLevelCounts[i]; ++j) {
      const std::size_t slot = flat + static_cast<std::size_t>(j);
      if (slot >= levelsCompleted.size() || levelsCompleted[slot] != 1) return StuffSelection{room, j};
    }
    flat += static_cast<std::size_t>(roomLevelCounts[i] > 0 ? roomLevelCounts[i] : 0);
  }
  return StuffSelection{};
}

}  // namespace game
