#pragma once
// TutorialSettings: content/settings/tutorial.json, the template of the first-level tutorial's view.
//
//   {"RegularTutorialViewTemplate": "templates/ui/tutorial/regular_tutorial"}
#include <string>

#include "platform/json/object_reader.h"

namespace game {

struct TutorialSettings {
  static constexpr const char* kContentKey = "settings/tutorial";

  std::string RegularTutorialViewTemplate = "templates/ui/tutorial/regular_tutorial";

  static TutorialSettings Read(platform::json::ObjectReader& reader) {
    TutorialSettings s;
    s.RegularTutorialViewTemplate = reader.Get<std::string>("RegularTutorialViewTemplate", s.RegularTutorialViewTemplate);
    return s;
  }
};

}  // namespace game
