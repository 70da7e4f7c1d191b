/*
 * Reads one animal's two sprite keys, with the empty field values passed as defaults.
 */
#include "game/level/data/level_type_heads.h"

namespace game {

LevelTypeHeads LevelTypeHeads::Read(platform::json::ObjectReader& reader) {
  LevelTypeHeads heads;
  heads.head_1 = reader.Get<std::string>("head_1", heads.head_1);
  heads.head_2 = reader.Get<std::string>("head_2", heads.head_2);
  return heads;
}

}  // namespace game
