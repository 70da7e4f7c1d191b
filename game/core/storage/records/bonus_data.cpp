/*
 * Stores the bonus count with change notification and maps the bonus to and from JSON, with the
 * shared members handled by the base class.
 */
#include "game/core/storage/records/bonus_data.h"

#include "game/core/storage/serialization/json_text_writer.h"

namespace game::storage {

void BonusData::SetItemsCount(int32_t value) {
  // Assigned before raising, so handlers that read the count see the new value.
  _itemsCount = value;
  OnChanged.Raise();
}

void BonusData::WriteBonusMembers(JsonTextWriter& writer) const {
  writer.Name("useCount");
  writer.Int(useCount);
  writer.Name("ItemsCount");
  writer.Int(_itemsCount);
}

void BonusData::ReadBonusMembers(const RecordReader& reader) {
  // The field's current value serves as the fallback, which is 0 for a freshly created record.
  useCount = reader.Int32("useCount", useCount);
  _itemsCount = reader.Int32("ItemsCount", _itemsCount);
}

void InfinityLivesBonusData::WriteMembers(JsonTextWriter& writer) const {
  writer.Name("remainingTime");
  writer.Single(remainingTime);
  WriteBonusMembers(writer);
}

std::shared_ptr<InfinityLivesBonusData> InfinityLivesBonusData::Read(const RecordReader& reader) {
  auto data = std::make_shared<InfinityLivesBonusData>();
  data->remainingTime = reader.Single("remainingTime", data->remainingTime);
  data->ReadBonusMembers(reader);
  return data;
}

}  // namespace game::storage
