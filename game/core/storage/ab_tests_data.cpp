/*
 * Writes the test-to-group map as one JSON object and reads it back; a missing or null member
 * stands for no map at all.
 */
#include "game/core/storage/ab_tests_data.h"

#include "game/core/storage/serialization/json_text_writer.h"

namespace game::storage {

void ABTestsData::WriteMembers(JsonTextWriter& writer) const {
  writer.Name("ABTests");
  if (!_abTests) return writer.Null();
  writer.BeginObject();
  for (const auto& [test, group] : *_abTests) {
    writer.Name(test);
    writer.String(group);
  }
  writer.EndObject();
}

ABTestsData ABTestsData::Read(const RecordReader& reader) {
  const platform::json::Json* value = reader.Find("abTests");
  if (!value || value->is_null()) return ABTestsData();
  const std::string path = reader.MemberPath("ABTests");
  if (!value->is_object()) RecordReader::Fail(path, "an object", *value);
  // An empty object still gives a map, so it is saved again as an empty object and not as null.
  ABTestGroups groups;
  for (const auto& [test, group] : value->items()) {
    if (group.is_null() || group.is_structured()) continue;
    groups[test] = RecordReader::ToString(group, path + "/" + test).value_or(std::string());
  }
  return ABTestsData(std::move(groups));
}

}  // namespace game::storage
