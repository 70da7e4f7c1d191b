/*
 * Loads the gameplay settings in two passes and looks up levels by number. The first pass reads
 * the fields and the level keys from the main object; the second opens a separate reader for each
 * key and appends its config. The order of the keys therefore decides the level numbers.
 */
#include "game/level/data/game_play_settings.h"

#include <stdexcept>

#include "game/core/settings/settings_catalogue.h"
#include "platform/base/exceptions.h"

namespace game {

// With three levels, 1 gives index 0, 3 gives index 2, and 0 or 4 throws. Nothing wraps here, so a
// caller that counts past the end must wrap the number first. The returned reference points into
// allLevels and is no longer valid once the list reallocates or the settings are destroyed.
const LevelConfigWrapper& GamePlaySettings::GetLevelByLevelNumber(int levelNumber) const {
  const long index = static_cast<long>(levelNumber) - 1;
  if (index < 0 || index >= static_cast<long>(allLevels.size())) {
    throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection. "
                            "(Parameter 'index')");
  }
  return allLevels[static_cast<size_t>(index)];
}

GamePlaySettings GamePlaySettings::Read(platform::json::ObjectReader& reader, const SettingsCatalogue& catalogue) {
  GamePlaySettings s;
  const auto levelKeys = reader.Get<std::vector<std::string>>("allLevels", {});
  // The fallback is the member's own initial value, so defaults are written only in the struct:
  // without this field in the file, it stays 30.
  s.RedZoneTime = reader.Get<int32_t>("RedZoneTime", s.RedZoneTime);
  s.FailAddTimeRewarded = reader.Get<int32_t>("FailAddTimeRewarded", s.FailAddTimeRewarded);

  auto block = reader.Child("blockContentSettings");
  s.blockContentSettings.delayAfterFirstEntry =
      block.Get<int32_t>("delayAfterFirstEntry", s.blockContentSettings.delayAfterFirstEntry);
  s.blockContentSettings.minLevel = block.Get<int32_t>("minLevel", s.blockContentSettings.minLevel);
  s.blockContentSettings.levelMod = block.Get<int32_t>("levelMod", s.blockContentSettings.levelMod);
  // A new member of this block has to be read above this call, which closes the block.
  block.Finish();

  auto gradients = reader.Child("gradientSettings");
  s.gradientSettings.useItemGradient = gradients.Get<bool>("useItemGradient", s.gradientSettings.useItemGradient);
  s.gradientSettings.levelBackgroundGradient = gradients.Get<std::string>("levelBackgroundGradient", "");
  s.gradientSettings.levelGradients = gradients.Get<std::vector<std::string>>("levelGradients", {});
  s.gradientSettings.itemGradients = gradients.Get<std::vector<std::string>>("itemGradients", {});
  s.gradientSettings.itemColors = gradients.Get<std::vector<std::string>>("itemColors", {});
  gradients.Finish();

  s.itemGradient = reader.Get<std::string>("itemGradient", "");
  s.gradientCanvasTemplate = reader.Get<std::string>("gradientCanvasTemplate", "");
  s.shineEffectTemplate = reader.Get<std::string>("shineEffectTemplate", "");
  s.blankTemplate = reader.Get<std::string>("blankTemplate", "");
  reader.Finish();

  // Checked after the main object has been read to its end, so a malformed field is reported
  // before an empty list.
  if (levelKeys.empty()) {
    throw platform::InvalidOperationException(
        "[GamePlaySettings] allLevels is empty: " + reader.Source() +
        " must list at least one regular level config (the level number wraps over the list)");
  }
  // A key listed twice is loaded twice and takes two level numbers. The first config that fails
  // throws out of Read, so no partly filled settings are returned.
  for (const std::string& key : levelKeys) {
    platform::json::ObjectReader config(catalogue.LoadContent(key), SettingsCatalogue::SourceOf(key));
    s.allLevels.emplace_back(key, LevelRegularConfig::Read(config));
  }
  return s;
}

}  // namespace game
