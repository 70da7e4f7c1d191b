#pragma once
// WrapRegularLevelNumber: the regular level to play for a stored level number.
//
//   WrapRegularLevelNumber(31, 30);   // 1: the list of 30 configs starts again
//   settings.GetLevelByLevelNumber(WrapRegularLevelNumber(fast.LevelNumber()->GetData(), count));
//
// The stored number ("player_level") starts at 1 and grows by one per win without bound; the result
// is in 1..count. A stored number below 1 (a damaged save) is treated as 1. A count below 1 has no
// answer and throws InvalidOperationException: the gameplay settings refuse an empty level list at
// load, so reaching it is a programming error.
#include <cstdint>

namespace game {

int32_t WrapRegularLevelNumber(int32_t stored, int32_t count);

}  // namespace game
