#pragma once
// Gameplay settings, from content/settings/gameplay.json. Absent fields keep the code defaults.
//
// allLevels lists regular level configs by content key ("levels/regular/01_meadow_cat"); reading the
// settings also loads each config file (LevelRegularConfig::Read), so a bad config stops start-up with
// its own file, path and reason. A file with an empty or absent allLevels is refused: the level number
// wraps over the list and has no answer without one. Settings made in code (no file) start with an
// empty list; tests that need levels fill it themselves.
#include <string>
#include <utility>
#include <vector>

#include "game/core/containers/wrapper.h"
#include "game/core/settings/block_content_settings.h"
#include "game/core/settings/gradient_settings.h"
#include "game/level/data/level_regular_config.h"
#include "platform/json/object_reader.h"

namespace game {

class SettingsCatalogue;

// One regular level of the played list: its content key and the config loaded from it.
struct LevelConfigWrapper : Wrapper<LevelRegularConfig> {
  LevelConfigWrapper() = default;
  LevelConfigWrapper(std::string contentKey, LevelRegularConfig config) : key(std::move(contentKey)) {
    Value = std::move(config);
  }

  std::string key;
};

struct GamePlaySettings {
  static constexpr const char* kContentKey = "settings/gameplay";

  std::vector<LevelConfigWrapper> allLevels;
  int RedZoneTime = 30;
  int FailAddTimeRewarded = 60;
  BlockContentSettings blockContentSettings;
  GradientSettings gradientSettings;
  std::string itemGradient;
  std::string gradientCanvasTemplate;
  std::string shineEffectTemplate;
  std::string blankTemplate;

  // Regular level numbers count from 1; a number outside the list is a programming error.
  const LevelConfigWrapper& GetLevelByLevelNumber(int levelNumber) const;

  static GamePlaySettings Read(platform::json::ObjectReader& reader, const SettingsCatalogue& catalogue);
};

}  // namespace game
