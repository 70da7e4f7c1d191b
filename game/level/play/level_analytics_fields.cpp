/*
 * Turns the presenter's non-collected items and a point into the plain values that analytics
 * parameters carry.
 */
#include "game/level/play/level_analytics_fields.h"

#include "game/level/items/selectable_item.h"
#include "game/level/play/level_interfaces.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"

namespace game {

int LevelAnalyticsFields::RemainingItemsCount(const ILevelPresenter& presenter) {
  // Counted over the same items the ids list, so the count always matches the list.
  int count = 0;
  for (const auto& item : presenter.GetNonCollectedItems()) {
    if (item) ++count;
  }
  return count;
}

std::string LevelAnalyticsFields::RemainingItemsIds(const ILevelPresenter& presenter) {
  std::string ids;
  // A flag, not the index, decides on the separator, because gone items are skipped: gone, cat_1,
  // cat_4 gives "cat_1;cat_4" with no leading ";".
  bool first = true;
  for (const auto& item : presenter.GetNonCollectedItems()) {
    if (!item) continue;
    if (!first) ids += ";";
    ids += item->gameObject().Name();
    first = false;
  }
  return ids;
}

// The casts drop the fraction, so 512.9 and -0.5 give "512/0". Both values must fit an int.
std::string LevelAnalyticsFields::Coordinates(float x, float y) {
  return platform::Format("{0}/{1}", static_cast<int>(x), static_cast<int>(y));
}

}  // namespace game
