#pragma once
// Where a test taps a level: the selectable a tap at a world point reaches, and a point on an item
// that reaches that item (no other item's collider above it).
#include <optional>

#include "platform/base/vector.h"

namespace game {
class SelectableItem;
}
namespace platform::physics {
class Collider2D;
}

namespace testing_support {

// The collider whose object's enabled Selectable a tap at `world` picks: the first, newest first.
const platform::physics::Collider2D* TopSelectableAt(platform::Vector2 world);
// A grid over the item's collider box, centre first; none when the item is covered everywhere.
std::optional<platform::Vector2> TapPointOf(const game::SelectableItem& item);

}  // namespace testing_support
