/*
 * Picks the collider a tap would reach and, from that same rule, searches an item's box for a
 * point where the item itself wins. Sharing the pick keeps found points in step with what
 * TapLevelAt selects.
 */
#include "tests/support/level_taps.h"

#include <cstdlib>

#include "game/level/items/selectable_item.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/scene/game_object.h"
#include "platform/touch/selectable.h"

namespace testing_support {

using platform::Vector2;

const platform::physics::Collider2D* TopSelectableAt(Vector2 world) {
  for (auto* collider : platform::physics::Physics2D::OverlapPointAll(world)) {
    auto* selectable = collider->gameObject().GetComponent<platform::touch::Selectable>();
    if (selectable && selectable->IsActiveAndEnabled()) return collider;
  }
  return nullptr;
}

std::optional<Vector2> TapPointOf(const game::SelectableItem& item) {
  const auto* collider = item.Collider2D();
  if (!collider) return std::nullopt;
  const platform::Rect box = collider->Bounds();
  constexpr int kSteps = 24;
  // Square rings grow outward from the centre: ring 0 is the fraction 0.5, and ring 12 reaches 0.5
  // + 12/24 = 1, the box's edge.
  for (int ring = 0; ring <= kSteps / 2; ++ring) {
    for (int i = -ring; i <= ring; ++i) {
      for (int j = -ring; j <= ring; ++j) {
        // Inner points were already tried by smaller rings.
        if (std::abs(i) != ring && std::abs(j) != ring) continue;
        const Vector2 p{box.x + box.width * (0.5f + static_cast<float>(i) / kSteps),
                        box.y + box.height * (0.5f + static_cast<float>(j) / kSteps)};
        if (TopSelectableAt(p) == collider) return p;
      }
    }
  }
  return std::nullopt;
}

}  // namespace testing_support
