#pragma once
// GoalStepsViewModel: runs the step panel of a step-by-step hidden-stuff picture: one goal at a
// time, its text and count, a preview of its first item, and the step bar.
//
//   auto steps = createManager->Instantiate<GoalStepsViewModel>();
//   steps->SetGoals(stepElement, picture.goals);   // step 1 of N, fill 0, the first goal's preview
//   // each collected item updates the count; a goal done moves to the next; after the last the bar fills
//   steps->Dispose();                              // unsubscribes and removes its last preview
//
// Texts: the step label is "{0}: {1}/{2}" with "ui.game_screen.stuff.goal_step", index + 1 and the
// goal count; the count label is empty for a goal of one item, else "collected/items".
// Lifetime: owned by the hidden-stuff game screen view model, which disposes it with its view; the
// destructor disposes too, so a preview never outlives its view model. Item handlers hold a weak
// handle. Main thread only.
#include <memory>
#include <vector>

#include "game/level/items/level_stuff_image.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/screens/goals_service.h"
#include "game/ui/screens/stuff_hud.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class GoalStepsViewModel final : public std::enable_shared_from_this<GoalStepsViewModel> {
 public:
  static constexpr const char* kGoalStepKey = "ui.game_screen.stuff.goal_step";
  static constexpr float kFillSeconds = 0.16f;

  using Inject = platform::di::Deps<GoalsService, LocalizationSystem>;
  // ArgumentNullException naming the missing type.
  GoalStepsViewModel(std::shared_ptr<GoalsService> goalsService, std::shared_ptr<LocalizationSystem> localizationSystem);
  ~GoalStepsViewModel();

  void SetGoals(GoalStepUI& stepElement, std::vector<StuffGoal> goals);
  void Dispose();

  int CurrentGoalIndex() const { return _current; }
  platform::scene::GameObject* CurrentPreview() const { return _preview.Get(); }

 private:
  void StepUpdate(int index, int count);
  void GoalUpdate();
  void PreviewUpdate();
  void RemovePreview();
  void OnItemCollected();

  std::shared_ptr<GoalsService> _goalsService;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  platform::Ref<GoalStepUI> _element;
  std::vector<StuffGoal> _goals;
  int _current = 0;
  platform::Ref<platform::scene::GameObject> _preview;
  platform::ConnectionBag _collected;
};

}  // namespace game
