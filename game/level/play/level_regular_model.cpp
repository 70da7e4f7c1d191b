/*
 * Builds a regular level's model and rejects a missing config or type settings at once, since the
 * accessors dereference both unchecked.
 */
#include "game/level/play/level_regular_model.h"

#include "game/core/class_extensions.h"

namespace game {

LevelRegularModel::LevelRegularModel(int number, std::shared_ptr<const game::LevelRegularConfig> levelConfig,
                                     std::shared_ptr<const game::LevelTypeSettings> levelTypeSettings, int itemsCount)
    : _number(number),
      _levelConfig(std::move(levelConfig)),
      _levelTypeSettings(std::move(levelTypeSettings)),
      _itemsCount(itemsCount) {
  // The checks look at the members because the parameters were moved from and are null by now.
  ClassExtensions::ThrowIfNull(_levelConfig);
  ClassExtensions::ThrowIfNull(_levelTypeSettings);
}

}  // namespace game
