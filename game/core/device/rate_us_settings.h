#pragma once
// The store links of the rate-us prompt, from content/settings/rate_us.json. This build opens
// AndroidStoreURL exactly as written; the other two are kept for the other targets and not read.
#include <string>

#include "platform/json/object_reader.h"

namespace game {

struct RateUsSettings {
  static constexpr const char* kContentKey = "settings/rate_us";

  // The store application's app-details link without an application id; the file carries the full link.
  std::string AndroidStoreURL = "market://details?id=";
  std::string EditorStoreURL;
  std::string IOSStoreURL;

  static RateUsSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
