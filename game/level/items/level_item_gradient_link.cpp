/*
 * Holds the include of the full highlight type, so callers such as LevelItem need only its forward
 * declaration. Null is tested here, which lets LevelItem pass its handle's pointer on unchecked.
 */
#include "game/level/items/level_item_gradient_link.h"

#include "game/level/gradients/level_item_gradient.h"
#include "platform/scene/game_object.h"

namespace game::LevelItemGradientLink {

void SetGradient(LevelItemGradient* gradient, const GradientConfig& config) {
  if (gradient) gradient->SetGradient(config);
}

void Enable(LevelItemGradient* gradient, bool enabled) {
  if (gradient) gradient->Enable(enabled);
}

// LevelItem tests this result before setting an order on it.
platform::scene::SortingGroup* SortingGroupOf(LevelItemGradient* gradient) {
  return gradient ? gradient->sortingGroup() : nullptr;
}

platform::scene::Transform* TransformOf(LevelItemGradient* gradient) { return gradient ? &gradient->transform() : nullptr; }

LevelItemGradient* FindInChildren(platform::scene::GameObject& root) {
  return root.GetComponentInChildren<LevelItemGradient>(true);
}

}  // namespace game::LevelItemGradientLink
