#pragma once
// LivesSettings: content/settings/lives.json. How many lives a player can hold, how long one takes to
// come back, and how many a new player starts with (the saved LifesData of a first launch).
//
// Absent members keep the code defaults below; unknown members fail the load with file and path.
#include <cstdint>
#include <string>

#include "platform/json/object_reader.h"

namespace game {

struct LivesSettings {
  static constexpr const char* kContentKey = "settings/lives";

  int32_t MaxLives = 5;
  int32_t RecoveryTime = 600;  // seconds per life
  int32_t AddLivesCountOnStart = 5;

  // "Timer: " and RecoveryTime as days, hours, minutes and seconds: a display aid for editing.
  std::string Time() const;

  static LivesSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
