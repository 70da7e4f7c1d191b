/*
 * Collects the subtree's items once at Awake and hands one colour setup to each that still exists.
 */
#include "game/level/items/level_image.h"

#include "game/level/items/level_item.h"
#include "platform/scene/game_object.h"

namespace game {

void LevelImage::Awake() {
  if (!levelItems.empty()) return;
  for (LevelItem* item : gameObject().GetComponentsInChildren<LevelItem>(true)) levelItems.emplace_back(item);
}

// Flag and colour are only stored here; sprites change when Coloring runs.
void LevelImage::SetGradientAndColor(bool useGradient, platform::Color color, const GradientConfig* gradient) {
  for (auto& item : levelItems) {
    if (!item) continue;
    item->SetIsGradient(useGradient);
    item->itemsColor = color;
    if (gradient) item->SetGradient(*gradient);
  }
}

}  // namespace game
