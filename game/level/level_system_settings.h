/*
 * Holds the content key of the level container template and reads it from JSON.
 */
#pragma once
// LevelSystemSettings: content/settings/level_system.json, the templates of the level system.
//
//   {"RegularContainerTemplate": "templates/level/regular_container"}
#include <string>

#include "platform/json/object_reader.h"

namespace game {

struct LevelSystemSettings {
  static constexpr const char* kContentKey = "settings/level_system";

  std::string RegularContainerTemplate = "templates/level/regular_container";

  static LevelSystemSettings Read(platform::json::ObjectReader& reader) {
    LevelSystemSettings settings;
    // The field's initial value doubles as the fallback argument, so the default path is written
    // only once, at the field's declaration.
    settings.RegularContainerTemplate = reader.Get<std::string>("RegularContainerTemplate", settings.RegularContainerTemplate);
    reader.Finish();
    return settings;
  }
};

}  // namespace game
