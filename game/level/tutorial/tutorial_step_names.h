#pragma once
// The "tutorial" event's step names: "{0}_step_start" and "{0}_step_completed", {0} the step's
// number in its sequence (1 for the first).
#include <string>

namespace game::TutorialStepNames {

inline constexpr const char* N_STEP_START = "{0}_step_start";
inline constexpr const char* N_STEP_COMPLETED = "{0}_step_completed";

std::string StepStart(int index);
std::string StepCompleted(int index);

}  // namespace game::TutorialStepNames
