/*
 * Read fills a default-built settings object block by block from the JSON, and the two Time
 * methods format a duration for display.
 */
#include "game/economy/boosters/boosters_settings.h"

#include "game/core/time/time_utils.h"

namespace game {

std::string AddTimeBoosterSettings::Time() const { return "Add: " + TimeUtils::GetTimeFormat(AddTime); }

std::string ProjectorBoosterSettings::Time() const { return "Add: " + TimeUtils::GetTimeFormat(Duration); }

BoostersSettings BoostersSettings::Read(platform::json::ObjectReader& reader) {
  BoostersSettings s;
  auto addTime = reader.Child("AddTimeBoosterSettings");
  auto& a = s.AddTimeBoosterSettings;
  // The field's current value is passed as the fallback, so the defaults live only in the header:
  // without "AddTime" in the file it stays 30.
  a.AddTime = addTime.Get<int32_t>("AddTime", a.AddTime);
  a.AddTimeCountOnRewarded = addTime.Get<int32_t>("AddTimeCountOnRewarded", a.AddTimeCountOnRewarded);
  a.AddTimeCountOnStart = addTime.Get<int32_t>("AddTimeCountOnStart", a.AddTimeCountOnStart);

  auto helpFind = reader.Child("HelpFindBoosterSettings");
  auto& h = s.HelpFindBoosterSettings;
  h.HelpsCountOnRewarded = helpFind.Get<int32_t>("HelpsCountOnRewarded", h.HelpsCountOnRewarded);
  h.HelpsCountOnStart = helpFind.Get<int32_t>("HelpsCountOnStart", h.HelpsCountOnStart);

  auto projector = reader.Child("ProjectorBoosterSettings");
  auto& p = s.ProjectorBoosterSettings;
  p.Duration = projector.Get<int32_t>("Duration", p.Duration);
  p.ProjectorCountOnRewarded = projector.Get<int32_t>("ProjectorCountOnRewarded", p.ProjectorCountOnRewarded);
  p.ProjectorCountOnStart = projector.Get<int32_t>("ProjectorCountOnStart", p.ProjectorCountOnStart);
  // Finish must follow the last read, since it rejects members that nothing has asked for; a new
  // setting has to be read above it.
  reader.Finish();
  return s;
}

}  // namespace game
