/*
 * Fills the goal panel's elements from StuffGoal data and keeps the multi-item bar in step with
 * its items. GoalBarUI::SetGoal stores the goal and subscribes to its items; each collected event
 * leads back to UpdateUI, which recounts from the stored goal instead of keeping a running number.
 * GoalStepUI only shows what its caller passes in, while GoalPackUI hands one goal to each GoalUI
 * slot. Bind has to come before the setters, since an unbound piece is skipped and not filled in
 * later.
 */
#include "game/ui/screens/stuff_hud.h"

#include <algorithm>

#include "game/core/utils/engine/tween_extensions.h"
#include "game/level/items/level_stuff_item.h"
#include "game/ui/screens/goals_service.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

// The text getters return a reference, so their fallback for an unbound label needs storage that
// outlives the call.
const std::string kEmpty;

int CollectedCount(const StuffGoal& goal) {
  return static_cast<int>(std::count_if(goal.goals.begin(), goal.goals.end(),
                                        [](const auto& item) { return item && item->IsCollected(); }));
}

// The fill amount from where it is to `amount` over `seconds` (at once for 0); a newer call takes over.
void TweenFill(platform::gui::Image* fill, float amount, float seconds) {
  if (!fill) return;
  // Needed before the immediate set as well: a tween still running would overwrite the new amount
  // on its next step.
  platform::tween::KillTweensOf(*fill);
  if (seconds <= 0.0f) {
    fill->SetFillAmount(amount);
    return;
  }
  platform::tween::FillTo(*fill, amount, seconds);
}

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

void GoalStepUI::DoFillAmount(float amount, float seconds) { TweenFill(_fill.Get(), amount, seconds); }

void GoalStepUI::UpdateUI(const std::string& text, const std::string& count) {
  if (auto* label = _text.Get()) label->SetText(text);
  if (auto* label = _count.Get()) label->SetText(count);
}

const std::string& GoalStepUI::StepCountText() const { return _stepCount ? _stepCount->Text() : kEmpty; }
const std::string& GoalStepUI::Text() const { return _text ? _text->Text() : kEmpty; }
const std::string& GoalStepUI::CountText() const { return _count ? _count->Text() : kEmpty; }

void GoalBarUI::Bind(platform::gui::Label* text, platform::gui::Label* count, platform::scene::Transform* icon,
                     platform::gui::Image* bar) {
  _text = text;
  _count = count;
  _icon = icon;
  _bar = bar;
}

void GoalBarUI::SetGoal(const StuffGoal& goal, const std::string& text, GoalsService& goalsService) {
  _goal = goal;
  // A reused bar must drop the previous goal's items first, or their events would go on updating
  // it.
  _collected.Clear();
  if (auto* label = _text.Get()) label->SetText(text);
  // The first item's preview stands for the whole goal.
  if (auto* icon = _icon.Get(); icon && !goal.goals.empty() && goal.goals.front()) {
    goalsService.CreatePreview(*goal.goals.front(), *icon);
  }
  for (const auto& item : goal.goals) {
    if (!item) continue;
    _collected += item->onCollected.Subscribe(platform::BindWeak(this, &GoalBarUI::GoalCollectedHandler));
  }
  UpdateUI();
}

float GoalBarUI::FillAmount() const { return _bar ? _bar->FillAmount() : 0.0f; }

void GoalBarUI::SetFillAmount(float amount) {
  if (auto* bar = _bar.Get()) bar->SetFillAmount(amount);
}

const std::string& GoalBarUI::CountText() const { return _count ? _count->Text() : kEmpty; }

void GoalBarUI::GoalCollectedHandler(SelectableItem&) { UpdateUI(); }

void GoalBarUI::UpdateUI() {
  const int collected = CollectedCount(_goal);
  const int count = static_cast<int>(_goal.goals.size());
  // With 1 of 3 items collected the fill heads for 0.33 and the label reads "1/3"; a goal without
  // items gives 0 instead of dividing by zero.
  DoFillAmount(count > 0 ? static_cast<float>(collected) / static_cast<float>(count) : 0.0f, kFillSeconds);
  if (auto* label = _count.Get()) label->SetText(platform::Format("{0}/{1}", collected, count));
  TweenExtensions::DoPunchSmaller(transform());
}

void GoalBarUI::DoFillAmount(float endValue, float duration) { TweenFill(_bar.Get(), endValue, duration); }

void GoalPackUI::Bind(std::vector<GoalUI*> goals) {
  _goalIcons.clear();
  for (auto* goal : goals) _goalIcons.emplace_back(goal);
}

void GoalPackUI::SetGoals(const std::vector<StuffGoal>& targets, const std::shared_ptr<GoalsService>& goalsService) {
  _goals = targets;
  for (size_t i = 0; i < _goalIcons.size(); ++i) {
    auto* icon = _goalIcons[i].Get();
    if (!icon) continue;
    // With 4 icons and 2 targets, slots 0 and 1 are on and 2 and 3 off. Targets past the last icon
    // get no slot, though Goals() still returns them.
    const bool used = i < targets.size();
    icon->gameObject().SetActive(used);
    if (used) icon->SetGoal(targets[i], goalsService);
  }
}

}  // namespace game
