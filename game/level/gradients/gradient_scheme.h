#pragma once
// GradientScheme: the colour scheme of regular levels, the GradientSettings of the gameplay settings
// with every key loaded: the background gradient, the foreground gradients, the item highlight
// gradients and the flat item colours.
//
//   GradientScheme scheme = LoadGradientScheme(settings.gradientSettings, catalogue);
//   const GradientConfig& front = scheme.LevelGradient(storedPlayerGradient);    // wraps the number
//   const GradientConfig& highlight = scheme.ItemGradient(storedItemGradient);
//   platform::Color flat = scheme.ItemColor(storedItemGradient);                 // same index
//
// The stored numbers "player_gradient" and "item_gradient" grow without end; they are read modulo
// the list lengths (a negative number wraps from the end). Loading refuses lists the level could not
// use: no level gradient, no item gradient, fewer item colours than item gradients, or a colour that
// does not parse; the error names the gameplay settings file and the member.
#include <optional>
#include <string>
#include <vector>

#include "game/level/data/game_play_settings.h"
#include "game/level/gradients/gradient_config.h"
#include "platform/base/color.h"

namespace game {

class SettingsCatalogue;

// The index a stored counter selects in a list of `count` entries; throws ArgumentException for 0.
int GradientIndex(int stored, size_t count);

struct GradientScheme {
  bool useItemGradient = true;
  std::optional<GradientConfig> levelBackgroundGradient;  // none: the canvas's built-in gradient
  std::vector<GradientConfig> levelGradients;
  std::vector<GradientConfig> itemGradients;
  std::vector<platform::Color> itemColors;

  const GradientConfig& LevelGradient(int stored) const;
  const GradientConfig& ItemGradient(int stored) const;
  platform::Color ItemColor(int stored) const;
};

// Checks the lists, then loads every config. `source` names the settings file in errors (the
// gameplay settings by default). Throws platform::json::JsonError.
GradientScheme LoadGradientScheme(const GradientSettings& settings, const SettingsCatalogue& catalogue,
                                  const std::string& source = "content/settings/gameplay.json");

}  // namespace game
