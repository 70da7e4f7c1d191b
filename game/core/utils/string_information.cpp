/*
 * Converts StringInformation to and from a JSON object; both directions use the same two member
 * names, so what ToJson writes can be read back by ReadValue.
 */
#include "game/core/utils/string_information.h"

#include "platform/json/value_reader.h"

namespace game {

void ReadValue(const platform::json::Json& value, const platform::json::JsonLocation& at, StringInformation& out) {
  if (!value.is_object()) at.Fail(platform::json::ExpectedGot("an object", value));
  // Read into a fresh value, so absent members get the defaults and not what out held before, and
  // out is assigned only after the last member.
  StringInformation read;
  for (const auto& [name, member] : value.items()) {
    if (name == "text") {
      platform::json::ReadValue(member, at.Member(name), read.text);
    } else if (name == "isId") {
      platform::json::ReadValue(member, at.Member(name), read.isId);
    } else {
      at.Member(name).Fail("unknown member '" + name + "'");
    }
  }
  out = std::move(read);
}

platform::json::Json ToJson(const StringInformation& information) {
  platform::json::Json json = platform::json::Json::object();
  json["text"] = information.text;
  json["isId"] = information.isId;
  return json;
}

}  // namespace game
