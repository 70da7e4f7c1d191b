#pragma once
// Progress a test gives the player before it plays: stars in the saved record (the rooms tab opens
// its first room at the catalogue's unlock count).
//
//   testing_support::UnlockRooms(game);   // then GameService::StartStuffLevel builds room 1, level 1
#include <cstdint>

#include "tests/support/headless_game.h"

namespace testing_support {

void SetStars(HeadlessGame& game, int32_t count);
// As many stars as the progression settings ask to unlock the rooms tab.
void UnlockRooms(HeadlessGame& game);

}  // namespace testing_support
