#include "game/ui/screens/stuff_hud.h"

#include <algorithm>

#include "game/core/utils/engine/tween_extensions.h"
#include "game/level/items/level_stuff_item.h"
#include "game/ui/screens/goals_service.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

const std::string kEmpty;

int CollectedCount(const StuffGoal& goal) {
  return static_cast<int>(std::count_if(goal.goals.begin(), goal.goals.end(),
                                        [](const auto& item) { return item && item->IsCollected(); }));
}

bool IsCollected(const StuffGoal& goal) { return CollectedCount(goal) == static_cast<int>(goal.goals.size()); }

}  // namespace

void GoalStepUI::Bind(platform::gui::Label* stepCount, platform::gui::Image* fill, platform::scene::Transform* icon,
                      platform::gui::Label* text, platform::gui::Label* count) {
  _stepCount = stepCount;
  _fill = fill;
  _icon = icon;
  _text = text;
  _count = count;
}

void GoalStepUI::SetStepCount(const std::string& text) {
  if (auto* label = _stepCount.Get()) label->SetText(text);
}

void GoalStepUI::DoFillAmount(float amount, float seconds) {
  auto* fill = _fill.Get();
  if (!fill) return;
  platform::tween::KillTweensOf(*fill);
  if (seconds <= 0.0f) {
    fill->SetFillAmount(amount);
    return;
  }
  platform::Ref<platform::gui::Image> ref(fill);
  platform::tween::To([ref] { return ref ? ref->FillAmount() : 0.0f; },
                      [ref](float value) {
                        if (ref) ref->SetFillAmount(value);
                      },
                      amount, seconds)
      ->SetTarget(*fill);
}

void GoalStepUI::UpdateUI(const std::string& text, const std::string& count) {
  if (auto* label = _text.Get()) label->SetText(text);
  if (auto* label = _count.Get()) label->SetText(count);
}

const std::string& GoalStepUI::StepCountText() const { return _stepCount ? _stepCount->Text() : kEmpty; }
const std::string& GoalStepUI::Text() const { return _text ? _text->Text() : kEmpty; }
const std::string& GoalStepUI::CountText() const { return _count ? _count->Text() : kEmpty; }

void GoalBarUI::Bind(platform::gui::Label* text, platform::gui::Label* count, platform::scene::Transform* icon) {
  _text = text;
  _count = count;
  _icon = icon;
}

void GoalBarUI::SetGoal(const StuffGoal& goal, const std::string& text, GoalsService& goalsService) {
  _goal = goal;
  _collected.Clear();
  if (auto* label = _text.Get()) label->SetText(text);
  if (auto* icon = _icon.Get(); icon && !goal.goals.empty() && goal.goals.front()) {
    goalsService.CreatePreview(*goal.goals.front(), *icon);
  }
  for (const auto& item : goal.goals) {
    if (!item) continue;
    _collected +=
        item->onCollected.Subscribe(platform::BindWeak(this, [](GoalBarUI& bar, SelectableItem&) { bar.Refresh(); }));
  }
  Refresh();
}

const std::string& GoalBarUI::CountText() const { return _count ? _count->Text() : kEmpty; }

void GoalBarUI::Refresh() {
  if (auto* label = _count.Get()) {
    label->SetText(platform::Format("{0}/{1}", CollectedCount(_goal), static_cast<int>(_goal.goals.size())));
  }
  if (IsCollected(_goal)) TweenExtensions::DoPunchSmaller(transform());
}

void GoalPackUI::Bind(std::vector<GoalUI*> goals) {
  _goalIcons.clear();
  for (auto* goal : goals) _goalIcons.emplace_back(goal);
}

void GoalPackUI::SetGoals(const std::vector<StuffGoal>& targets, const std::shared_ptr<GoalsService>& goalsService) {
  _goals = targets;
  for (size_t i = 0; i < _goalIcons.size(); ++i) {
    auto* icon = _goalIcons[i].Get();
    if (!icon) continue;
    const bool used = i < targets.size();
    icon->gameObject().SetActive(used);
    if (used) icon->SetGoal(targets[i], goalsService);
  }
}

}  // namespace game
