/*
 * Walks through the goals in list order, showing one at a time. SetGoals subscribes to the items
 * of all goals and draws the first step; after that each collected item leads to OnItemCollected,
 * which recounts the current goal and moves on by at most one step. _current indexes _goals and
 * drives the label, the count and the preview alike. The step element and the preview are held
 * through Ref handles and checked before use, since either can be destroyed first.
 */
#include "game/ui/screens/goal_steps_view_model.h"

#include <algorithm>

#include "game/core/class_extensions.h"
#include "game/core/utils/engine/tween_extensions.h"
#include "game/level/items/level_stuff_item.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"

namespace game {

namespace {
// Recounted from the items' own state rather than incremented, so items of a later goal found
// early are already counted when its turn comes.
int CollectedCount(const StuffGoal& goal) {
  return static_cast<int>(std::count_if(goal.goals.begin(), goal.goals.end(),
                                        [](const auto& item) { return item && item->IsCollected(); }));
}
}  // namespace

GoalStepsViewModel::GoalStepsViewModel(std::shared_ptr<GoalsService> goalsService,
                                       std::shared_ptr<LocalizationSystem> localizationSystem)
    : _goalsService(ClassExtensions::ThrowIfNull(goalsService)),
      _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)) {}

GoalStepsViewModel::~GoalStepsViewModel() { Dispose(); }

void GoalStepsViewModel::SetGoals(GoalStepUI& stepElement, std::vector<StuffGoal> goals) {
  // Dropped before the new goals are taken, so items of an earlier picture no longer reach the
  // handler.
  _collected.Clear();
  _element = &stepElement;
  _goals = std::move(goals);
  _current = 0;
  for (const auto& goal : _goals) {
    for (const auto& item : goal.goals) {
      if (!item) continue;
      _collected += item->onCollected.Subscribe(
          platform::BindWeak(weak_from_this(), [](GoalStepsViewModel& m, SelectableItem&) { m.OnItemCollected(); }));
    }
  }
  StepUpdate(0, static_cast<int>(_goals.size()));
  GoalUpdate();
  PreviewUpdate();
}

// Runs again from the destructor after an explicit call; the second pass finds no subscriptions
// and an already reset preview handle.
void GoalStepsViewModel::Dispose() {
  _collected.Clear();
  RemovePreview();
}

// The label counts from one, while the bar shows the share of goals before this step. With 4
// goals, index 1 reads 2/4 and fills to 0.25; a count of 0 gives fill 0 instead of a division by
// zero.
void GoalStepsViewModel::StepUpdate(int index, int count) {
  auto* element = _element.Get();
  if (!element) return;
  element->SetStepCount(platform::Format("{0}: {1}/{2}", _localizationSystem->Translate(kGoalStepKey), index + 1, count));
  element->DoFillAmount(count > 0 ? static_cast<float>(index) / static_cast<float>(count) : 0.0f, kFillSeconds);
  TweenExtensions::DoPunchSmaller(element->transform());
}

void GoalStepsViewModel::GoalUpdate() {
  auto* element = _element.Get();
  if (!element || _current >= static_cast<int>(_goals.size())) return;
  const StuffGoal& goal = _goals[static_cast<size_t>(_current)];
  const int items = static_cast<int>(goal.goals.size());
  const std::string count = items < 2 ? std::string() : platform::Format("{0}/{1}", CollectedCount(goal), items);
  const std::string text = !goal.goals.empty() && goal.goals.front() ? _goalsService->GetPluralText(*goal.goals.front()) : "";
  element->UpdateUI(text, count);
}

void GoalStepsViewModel::PreviewUpdate() {
  RemovePreview();
  auto* element = _element.Get();
  if (!element || !element->Icon() || _current >= static_cast<int>(_goals.size())) return;
  const StuffGoal& goal = _goals[static_cast<size_t>(_current)];
  if (goal.goals.empty() || !goal.goals.front()) return;
  _preview = &_goalsService->CreatePreview(*goal.goals.front(), *element->Icon());
}

void GoalStepsViewModel::RemovePreview() {
  // The preview may already be gone with its element; the service then only unlists it.
  if (auto* preview = _preview.Get()) _goalsService->RemovePreview(*preview);
  _preview.Reset();
  _goalsService->Previews();
}

void GoalStepsViewModel::OnItemCollected() {
  if (_current >= static_cast<int>(_goals.size())) return;
  const StuffGoal& goal = _goals[static_cast<size_t>(_current)];
  if (CollectedCount(goal) == static_cast<int>(goal.goals.size())) {
    if (_current + 1 < static_cast<int>(_goals.size())) {
      ++_current;
      StepUpdate(_current, static_cast<int>(_goals.size()));
      PreviewUpdate();
    } else if (auto* element = _element.Get()) {
      // On the last goal the index stays put, so GoalUpdate below still shows its full count, such
      // as 3/3. StepUpdate reaches only (N-1)/N, so the bar is brought to 1 here.
      element->DoFillAmount(1.0f, kFillSeconds);
      TweenExtensions::DoPunchSmaller(element->transform());
    }
  }
  GoalUpdate();
}

}  // namespace game
