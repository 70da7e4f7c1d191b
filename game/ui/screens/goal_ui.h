#pragma once
// The goal icons of the hidden-stuff goals panel: a card whose background and frame tween to the
// found look at the first collected item of its goal, with a small punch.
//
//   GoalUI          the card alone (background ButtonNormal until found, then ButtonOn)
//   GoalTextUI      adds the goal's name, drawn in ButtonFrameOn until found, then white
//   GoalSilhouetteUI adds a preview of the goal's first item, a flat grey silhouette until found, then in
//                    its own colours
//
//   icon.SetGoal(goal, goalsService);   // normal look; listens to every item of the goal
//
// Item subscriptions are scoped connections: they go when the icon is destroyed or given another
// goal. The silhouette hands its preview back to GoalsService when it goes; it holds the service
// weakly, and without it the preview simply goes with the icon. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/level/items/level_stuff_image.h"
#include "game/ui/kit/view.h"
#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

class GoalsService;
class LevelStuffItem;
class SelectableItem;

class GoalUI : public View {
 public:
  static constexpr float kColorSeconds = 0.16f;

  // `check`: an optional tick shown once the goal is found.
  void Bind(platform::gui::Image* frame, platform::gui::Image* background, platform::scene::GameObject* check);

  virtual void SetGoal(const StuffGoal& goal, const std::shared_ptr<GoalsService>& goalsService);
  virtual void OnCollected(SelectableItem& item);
  virtual void SetToNormal();
  virtual void SetToChecked();

  bool IsChecked() const { return _isChecked; }
  platform::gui::Image* Frame() const { return _frame.Get(); }
  platform::gui::Image* Background() const { return _background.Get(); }
  const StuffGoal& Goal() const { return _goal; }

 protected:
  void OnDestroy() override;

 private:
  platform::Ref<platform::gui::Image> _frame;
  platform::Ref<platform::gui::Image> _background;
  platform::Ref<platform::scene::GameObject> _check;
  StuffGoal _goal;
  bool _isChecked = false;
  std::vector<platform::ScopedConnection> _collected;
};

class GoalTextUI final : public GoalUI {
 public:
  void BindText(platform::gui::Label* text) { _text = text; }

  void SetGoal(const StuffGoal& goal, const std::shared_ptr<GoalsService>& goalsService) override;
  void SetToNormal() override;
  void SetToChecked() override;

  platform::gui::Label* Text() const { return _text.Get(); }

 private:
  platform::Ref<platform::gui::Label> _text;
};

class GoalSilhouetteUI final : public GoalUI {
 public:
  void BindIcon(platform::scene::Transform* icon) { _icon = icon; }

  void SetGoal(const StuffGoal& goal, const std::shared_ptr<GoalsService>& goalsService) override;
  void SetToChecked() override;

  LevelStuffItem* Preview() const;
  // True while every fill of the preview is drawn flat (the grey silhouette before the find).
  bool IsPreviewFlat() const;

 protected:
  void OnDestroy() override;

 private:
  void CreatePreview(GoalsService& goalsService);
  void RemovePreview();

  platform::Ref<platform::scene::Transform> _icon;
  platform::Ref<platform::scene::GameObject> _preview;
  std::vector<platform::Color> _previewColors;
  std::weak_ptr<GoalsService> _goalsService;
};

}  // namespace game
