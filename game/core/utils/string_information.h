#pragma once
// StringInformation: a text that is either shown as written or is a localisation id (isId, the
// default). The hidden-stuff items carry two of them.
//
//   StringInformation name{"item_teapot"};                    // an id, looked up in the string table
//   StringInformation shown{"Teapot", false};                 // shown unchanged
//   auto read = reader.Get<StringInformation>("name", {});     // {"text": "...", "isId": true}
//
// ReadValue takes an object with the optional members "text" (string) and "isId" (bool); absent
// members keep the defaults, and any other member is an error, as in every settings object.
#include <string>

#include "platform/json/json.h"
#include "platform/json/json_error.h"

namespace game {

struct StringInformation {
  std::string text;
  bool isId = true;

  bool operator==(const StringInformation&) const = default;
};

void ReadValue(const platform::json::Json& value, const platform::json::JsonLocation& at, StringInformation& out);
platform::json::Json ToJson(const StringInformation& information);

}  // namespace game
