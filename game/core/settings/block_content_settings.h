#pragma once
#include <string>

namespace game {

// Thresholds of the no-internet block.
struct BlockContentSettings {
  int delayAfterFirstEntry = 86400;  // seconds after the first launch before the block may apply
  int minLevel = 30;
  int levelMod = 3;

  // Read-only text for tools: "Time after Install: " and the delay in the settings timer format
  // (TimeUtils::GetTimeFormat: "Days 1 - 00:00" for a day).
  std::string Time() const;
};

}  // namespace game
