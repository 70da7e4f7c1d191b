#pragma once
// BonusesSettings: content/settings/bonuses.json, the settings of the bonuses. It holds no member yet;
// a file, when there is one, must be an empty object (unknown members fail the load).
#include "platform/json/object_reader.h"

namespace game {

struct BonusesSettings {
  static constexpr const char* kContentKey = "settings/bonuses";

  static BonusesSettings Read(platform::json::ObjectReader& reader) {
    reader.Finish();
    return {};
  }
};

}  // namespace game
