#pragma once
// The first-launch writers the game's installers bind, over code-default settings (five lives, the
// boosters' start stock, no products, no hidden-stuff levels): what a new document holds when no
// settings file is read.
//
//   auto data = std::make_shared<game::GamePlayData>(store, testing_support::CodeDefaultFirstLaunchWriters());
#include "game/core/storage/game_play_data.h"

namespace testing_support {

game::GamePlayData::Writers CodeDefaultFirstLaunchWriters();

}  // namespace testing_support
