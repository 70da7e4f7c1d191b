#pragma once
// Gameplay settings, from content/settings/gameplay.json. Absent fields keep the code defaults.
#include <string>
#include <vector>

#include "game/core/settings/block_content_settings.h"
#include "platform/json/object_reader.h"

namespace game {

// A regular level configuration, by content key.
struct LevelConfigWrapper {
  std::string key;
};

struct GradientSettings {
  bool useItemGradient = true;
  std::string levelBackgroundGradient;
  std::vector<std::string> levelGradients;
  std::vector<std::string> itemGradients;
  std::vector<std::string> itemColors;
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

  static GamePlaySettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
