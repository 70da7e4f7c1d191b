/*
 * Puts a step's number into the event name patterns: 3 gives "3_step_start" and
 * "3_step_completed".
 */
#include "game/level/tutorial/tutorial_step_names.h"

#include "platform/base/format.h"

namespace game::TutorialStepNames {

std::string StepStart(int index) { return platform::Format(N_STEP_START, index); }
std::string StepCompleted(int index) { return platform::Format(N_STEP_COMPLETED, index); }

}  // namespace game::TutorialStepNames
