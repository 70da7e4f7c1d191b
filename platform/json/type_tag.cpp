/*
 * Adds or removes the type member of a saved record. Both functions work on a copy and leave the
 * argument as it was.
 */
#include "platform/json/type_tag.h"

#include <string>

#include "platform/base/exceptions.h"
#include "platform/json/value_reader.h"

namespace platform::json {

Json WithType(const Json& record, std::string_view typeName) {
  if (!record.is_object()) {
    throw ArgumentException("WithType: a \"$type\" record must be an object, got " + KindName(record));
  }
  Json tagged = Json::object();
  tagged[kTypeMember] = std::string(typeName);
  for (const auto& [name, value] : record.items()) {
    // An old tag is skipped here, or it would overwrite the new name.
    if (name != kTypeMember) tagged[name] = value;
  }
  return tagged;
}

Json WithoutType(const Json& record) {
  Json plain = record;
  if (plain.is_object()) plain.erase(kTypeMember);
  return plain;
}

}  // namespace platform::json
