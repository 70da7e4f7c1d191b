#pragma once
// BoostersSettings: content/settings/boosters.json, one block per booster. The ...CountOnStart values
// are the stock of a new player (the saved booster records of a first launch).
//
//   {"AddTimeBoosterSettings": {"AddTime": 30, "AddTimeCountOnRewarded": 3, "AddTimeCountOnStart": 1},
//    "HelpFindBoosterSettings": {...}, "ProjectorBoosterSettings": {...}}
//
// Absent members keep the code defaults below; unknown members fail the load with file and path.
#include <cstdint>
#include <string>

#include "platform/json/object_reader.h"

namespace game {

struct AddTimeBoosterSettings {
  int32_t AddTime = 30;  // seconds added per use
  int32_t AddTimeCountOnRewarded = 3;
  int32_t AddTimeCountOnStart = 1;

  // "Add: " and AddTime as days, hours, minutes and seconds: a display aid for editing.
  std::string Time() const;
};

struct HelpFindBoosterSettings {
  int32_t HelpsCountOnRewarded = 3;
  int32_t HelpsCountOnStart = 2;
};

struct ProjectorBoosterSettings {
  int32_t Duration = 15;  // projector seconds
  int32_t ProjectorCountOnRewarded = 1;
  int32_t ProjectorCountOnStart = 1;

  // "Add: " and Duration, as for add time.
  std::string Time() const;
};

struct BoostersSettings {
  static constexpr const char* kContentKey = "settings/boosters";

  game::AddTimeBoosterSettings AddTimeBoosterSettings;
  game::HelpFindBoosterSettings HelpFindBoosterSettings;
  game::ProjectorBoosterSettings ProjectorBoosterSettings;

  static BoostersSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
