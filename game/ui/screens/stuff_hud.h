#pragma once
// The hidden-stuff level's goal elements of the goals panel (the step panel, a bar for a goal of
// several items, a pack of single-item goals); the row of in-level lives is in ui_stuff_lives.h.
//
//   bar.SetGoal(goal, "berries", goalsService);    // "berries 0/3", counts up as they are collected
//   pack.SetGoals(group, goalsService);            // goal icon i takes goal i; the icons past the group are off
//
// Template children bound by name (see screen_component_types.h); missing pieces are skipped.
// The bar holds its item subscriptions in a connection bag that goes with it; a pack's icons hold
// their own (goal_ui.h). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/level/items/level_stuff_image.h"
#include "game/ui/screens/goal_ui.h"
#include "game/ui/kit/view.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/scene/transform.h"

namespace game {

class GoalsService;

class GoalStepUI final : public View {
 public:
  void Bind(platform::gui::Label* stepCount, platform::gui::Image* fill, platform::scene::Transform* icon,
            platform::gui::Label* text, platform::gui::Label* count);

  void SetStepCount(const std::string& text);
  void DoFillAmount(float amount, float seconds);
  void UpdateUI(const std::string& text, const std::string& count);

  platform::scene::Transform* Icon() const { return _icon.Get(); }
  const std::string& StepCountText() const;
  const std::string& Text() const;
  const std::string& CountText() const;
  float Fill() const { return _fill ? _fill->FillAmount() : 0.0f; }

 private:
  platform::Ref<platform::gui::Label> _stepCount;
  platform::Ref<platform::gui::Image> _fill;
  platform::Ref<platform::scene::Transform> _icon;
  platform::Ref<platform::gui::Label> _text;
  platform::Ref<platform::gui::Label> _count;
};

// A goal of several items: its name, "collected/count" and a bar that fills as they are found
// (0.16 s a step); the element gives a small punch at every update.
class GoalBarUI final : public View {
 public:
  static constexpr float kFillSeconds = 0.16f;

  void Bind(platform::gui::Label* text, platform::gui::Label* count, platform::scene::Transform* icon,
            platform::gui::Image* bar);
  void SetGoal(const StuffGoal& goal, const std::string& text, GoalsService& goalsService);
  void UpdateUI();
  void DoFillAmount(float endValue, float duration);
  float FillAmount() const;
  void SetFillAmount(float amount);
  const std::string& CountText() const;

 private:
  void GoalCollectedHandler(SelectableItem& item);

  platform::Ref<platform::gui::Label> _text;
  platform::Ref<platform::gui::Label> _count;
  platform::Ref<platform::scene::Transform> _icon;
  platform::Ref<platform::gui::Image> _bar;
  StuffGoal _goal;
  platform::ConnectionBag _collected;
};

class GoalPackUI final : public View {
 public:
  // `goals`: the pack's goal icons in slot order.
  void Bind(std::vector<GoalUI*> goals);
  // Goal icon i gets SetGoal(targets[i], goalsService) and is active when i is below the number of
  // targets, inactive otherwise.
  void SetGoals(const std::vector<StuffGoal>& targets, const std::shared_ptr<GoalsService>& goalsService);

  const std::vector<platform::Ref<GoalUI>>& GoalIcons() const { return _goalIcons; }
  const std::vector<StuffGoal>& Goals() const { return _goals; }

 private:
  std::vector<platform::Ref<GoalUI>> _goalIcons;
  std::vector<StuffGoal> _goals;
};

}  // namespace game
