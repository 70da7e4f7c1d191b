/*
 * Stores the booster count before notifying handlers, and writes the members common to the booster
 * records, deriving IsEmpty from the count at that moment.
 */
#include "game/core/storage/records/booster_data.h"

#include "game/core/storage/serialization/json_text_writer.h"

namespace game::storage {

void BoosterData::SetItemsCount(int32_t value) {
  _itemsCount = value;
  OnChanged.Raise();
}

void BoosterData::WriteMembers(JsonTextWriter& writer) const {
  writer.Name("useCount");
  writer.Int(useCount);
  writer.Name("IsEmpty");
  writer.Bool(IsEmpty());
  writer.Name("ItemsCount");
  writer.Int(_itemsCount);
}

}  // namespace game::storage
