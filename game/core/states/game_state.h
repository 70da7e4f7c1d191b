#pragma once
#include <cstdint>

namespace game {

// The coarse state every subsystem asks; stored as int.
enum class GameState : int32_t {
  Empty = 0,
  Main = 1,
  Loading = 2,
  PreGameplay = 3,
  Gameplay = 4,
};

const char* GameStateName(GameState state);

}  // namespace game
