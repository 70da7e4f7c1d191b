/*
 * Counts from zero for the remainder, then shifts back to one.
 */
#include "game/level/data/regular_level_number.h"

#include <string>

#include "platform/base/exceptions.h"

namespace game {

int32_t WrapRegularLevelNumber(int32_t stored, int32_t count) {
  if (count < 1) {
    throw platform::InvalidOperationException("WrapRegularLevelNumber: the regular level list holds " +
                                              std::to_string(count) + " configs; it needs at least one");
  }
  const int32_t number = stored < 1 ? 1 : stored;
  // With 30 configs, stored 30 gives 29 % 30 + 1 = 30; a plain 30 % 30 would give 0.
  return (number - 1) % count + 1;
}

}  // namespace game
