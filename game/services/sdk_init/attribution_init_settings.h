#pragma once
// Start-up settings of the attribution SDK. Both are held and handed to the SDK, never logged.
#include <string>

namespace game {

struct AttributionInitSettings {
  std::string DevKey;
  std::string AppID;
};

}  // namespace game
