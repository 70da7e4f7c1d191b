#pragma once
// LevelRegularSettings: content/settings/level_regular.json, the head pictures of the six animal kinds.
//
//   {"catHeads": {"head_1": "sprites/heads/cat_1", "head_2": "sprites/heads/cat_2"}, "rabbitHeads": ...}
//
//   auto heads = catalogue.Get<LevelRegularSettings>();     // bound as an instance by the level installer
//
// Absent members keep empty keys; unknown members fail the load with the file and the path.
#include "game/level/data/level_type_heads.h"
#include "platform/json/object_reader.h"

namespace game {

struct LevelRegularSettings {
  static constexpr const char* kContentKey = "settings/level_regular";

  LevelTypeHeads catHeads;
  LevelTypeHeads rabbitHeads;
  LevelTypeHeads frogHeads;
  LevelTypeHeads birdHeads;
  LevelTypeHeads mouseHeads;
  LevelTypeHeads sheepHeads;

  static LevelRegularSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
