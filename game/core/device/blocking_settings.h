#pragma once
// The settings of the input blocker, from content/settings/blocking.json: where its canvas sits in
// the draw order (and so in the raycast order).
#include <cstdint>

#include "platform/json/object_reader.h"

namespace game {

struct BlockingSettings {
  static constexpr const char* kContentKey = "settings/blocking";

  // Above dialogs (3003), below the loading view (5000), which swallows taps on its own.
  int32_t SortingOrder = 4500;

  static BlockingSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
