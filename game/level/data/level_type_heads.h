#pragma once
// LevelTypeHeads: the two head pictures of one animal kind, as sprite content keys
// ("sprites/heads/cat_1"). head_2 is the icon of the level-progress display.
#include <string>

#include "platform/json/object_reader.h"

namespace game {

struct LevelTypeHeads {
  std::string head_1;
  std::string head_2;

  static LevelTypeHeads Read(platform::json::ObjectReader& reader);
};

}  // namespace game
