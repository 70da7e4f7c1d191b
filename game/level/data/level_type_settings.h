#pragma once
// LevelTypeSettings: what one animal kind brings to a regular level, made per level by
// LevelRegularTypeFactory::Create: the sounds played when an animal is found and its head pictures.
#include <string>
#include <vector>

#include "game/level/data/level_type_heads.h"

namespace game {

struct LevelTypeSettings {
  std::vector<std::string> Clips;  // sound content keys
  LevelTypeHeads Heads;

  // The icon of the level-progress display in the regular game screen.
  const std::string& GetProgressHead() const { return Heads.head_2; }
};

}  // namespace game
