/*
 * Reads the sorting order, passing the struct's own initializer as the fallback for an absent
 * member.
 */
#include "game/core/device/blocking_settings.h"

namespace game {

BlockingSettings BlockingSettings::Read(platform::json::ObjectReader& reader) {
  BlockingSettings s;
  s.SortingOrder = reader.Get<int32_t>("SortingOrder", s.SortingOrder);
  reader.Finish();
  return s;
}

}  // namespace game
