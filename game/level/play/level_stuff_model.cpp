/*
 * Fixes a level's number, name and starting lives at construction; afterwards only the current
 * life count can change.
 */
#include "game/level/play/level_stuff_model.h"

#include <utility>

namespace game {

LevelStuffModel::LevelStuffModel(int number, std::string name, int livesCountOnStart)
    : _number(number),
      _name(name.empty() ? std::string(kNoName) : std::move(name)),
      _livesCountOnStart(livesCountOnStart),
      _livesCount(livesCountOnStart) {}

}  // namespace game
