#pragma once
// "$type" records: a saved record is an object whose first member names its type.
//
//   Json lifes = {{"remainingTime", 0.0}, {"LivesCount", 5}};
//   Json saved = WithType(lifes, "Game.Systems.StorageSystem.LifesData, Hideaway");
//   // {"$type": "Game.Systems.StorageSystem.LifesData, Hideaway", "remainingTime": 0.0, "LivesCount": 5}
//   Json plain = WithoutType(saved);   // back to lifes
//
// Only the top level is tagged; nested objects are left as they are. WithType replaces a "$type"
// already present, so tagging twice gives one tag, first. Tagging a value that is not an object is a
// programming mistake and throws ArgumentException; WithoutType returns such a value unchanged.
#include <string_view>

#include "platform/json/json.h"

namespace platform::json {

inline constexpr const char* kTypeMember = "$type";

Json WithType(const Json& record, std::string_view typeName);
Json WithoutType(const Json& record);

}  // namespace platform::json
