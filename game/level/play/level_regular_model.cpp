/*
 * Sets up a regular level's model and refuses to create one without its two configuration objects.
 */
#include "game/level/play/level_regular_model.h"

#include "platform/base/exceptions.h"

namespace game {

LevelRegularModel::LevelRegularModel(int number, std::shared_ptr<const game::LevelRegularConfig> levelConfig,
                                     std::shared_ptr<const game::LevelTypeSettings> levelTypeSettings, int itemsCount)
    : _number(number),
      _levelConfig(std::move(levelConfig)),
      _levelTypeSettings(std::move(levelTypeSettings)),
      _itemsCount(itemsCount) {
  // The members are tested because the parameters were emptied by the moves above. The getters
  // later dereference both without checking.
  if (!_levelConfig) throw platform::ArgumentNullException("levelConfig");
  if (!_levelTypeSettings) throw platform::ArgumentNullException("levelTypeSettings");
}

}  // namespace game
