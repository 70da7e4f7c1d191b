/*
 * Checks and stores the sorting range a mask applies to.
 */
#include "game/level/gradients/sprite_mask.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace game {

void SpriteMask::SetCustomRange(int back, int front) {
  // Throws before any field changes. Equal bounds pass but match nothing: no order is both above 5
  // and at most 5.
  if (back > front) {
    throw platform::ArgumentException(
        platform::Format("SpriteMask.SetCustomRange: back {0} is above front {1}; the range is back < order <= front", back, front));
  }
  _isCustomRange = true;
  _backSortingOrder = back;
  _frontSortingOrder = front;
}

}  // namespace game
