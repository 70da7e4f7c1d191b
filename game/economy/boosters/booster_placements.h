#pragma once
// The rewarded-ad placements of the boosters' free top-ups, as the ad analytics name them.
// FIXME: these move to the ad system's Placements table once it has one.
namespace game::BoosterPlacements {

inline constexpr const char* AddTimeBooster = "add_time_booster";
inline constexpr const char* HelpFindBooster = "help_find_booster";
inline constexpr const char* ProjectorBooster = "projector_booster";

}  // namespace game::BoosterPlacements
