/*
 * Drives the goal cards from a normal to a checked look. SetGoal stores the goal, resets the look
 * and subscribes to its items; a collected item then calls OnCollected, which switches the look
 * through the virtual SetToChecked, so the text and silhouette cards add their own part. The
 * silhouette card also keeps a preview object together with the colours it had before tinting, and
 * both are replaced or dropped together.
 */
#include "game/ui/screens/goal_ui.h"

#include "game/core/utils/engine/tween_extensions.h"
#include "game/level/gradients/gradient_script.h"
#include "game/level/items/level_stuff_item.h"
#include "game/ui/kit/colors.h"
#include "game/ui/screens/goals_service.h"
#include "platform/base/bind_weak.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

// The running tween is stopped first; otherwise a find soon after SetGoal would leave two tweens
// writing the same graphic's colour.
void TweenColor(platform::gui::Graphic* graphic, platform::Color color) {
  if (!graphic) return;
  platform::tween::KillTweensOf(*graphic);
  platform::tween::ColorTo(*graphic, color, GoalUI::kColorSeconds);
}

}  // namespace

void GoalUI::Bind(platform::gui::Image* frame, platform::gui::Image* background, platform::scene::GameObject* check) {
  _frame = frame;
  _background = background;
  _check = check;
}

void GoalUI::SetGoal(const StuffGoal& goal, const std::shared_ptr<GoalsService>&) {
  _goal = goal;
  _collected.clear();
  // A virtual call: for a text card it resets the label colour too, so the derived SetGoal only
  // has to fill in the text.
  SetToNormal();
  for (const auto& item : _goal.goals) {
    if (!item) continue;
    _collected.emplace_back(item->onCollected.Subscribe(platform::BindWeak(this, &GoalUI::OnCollected)));
  }
}

// Subscribed to each item of the goal, so one find is enough to check the card. In a goal of
// several items, later finds set the same look and punch again.
void GoalUI::OnCollected(SelectableItem&) {
  SetToChecked();
  TweenExtensions::DoPunchSmaller(transform());
}

void GoalUI::SetToNormal() {
  _isChecked = false;
  if (auto* check = _check.Get()) check->SetActive(false);
  TweenColor(_background.Get(), Colors::ButtonNormal);
  TweenColor(_frame.Get(), Colors::ButtonFrameOn);
}

void GoalUI::SetToChecked() {
  _isChecked = true;
  if (auto* check = _check.Get()) check->SetActive(true);
  TweenColor(_background.Get(), Colors::ButtonOn);
  TweenColor(_frame.Get(), Colors::ButtonFrameOn);
}

void GoalUI::OnDestroy() { _collected.clear(); }

void GoalTextUI::SetGoal(const StuffGoal& goal, const std::shared_ptr<GoalsService>& goalsService) {
  GoalUI::SetGoal(goal, goalsService);
  auto* label = _text.Get();
  if (!label || !goalsService || goal.goals.empty() || !goal.goals.front()) return;
  label->SetText(goalsService->GetPluralText(*goal.goals.front()));
}

void GoalTextUI::SetToNormal() {
  GoalUI::SetToNormal();
  TweenColor(_text.Get(), Colors::ButtonFrameOn);
}

void GoalTextUI::SetToChecked() {
  GoalUI::SetToChecked();
  TweenColor(_text.Get(), platform::Color::White());
}

void GoalSilhouetteUI::SetGoal(const StuffGoal& goal, const std::shared_ptr<GoalsService>& goalsService) {
  GoalUI::SetGoal(goal, goalsService);
  _goalsService = goalsService;
  if (goalsService) CreatePreview(*goalsService);
}

void GoalSilhouetteUI::SetToChecked() {
  GoalUI::SetToChecked();
  auto* preview = Preview();
  if (!preview) return;
  // The flattening is switched off before the saved colours return; left on, it would go on hiding
  // the shading of the fills.
  for (const auto& fill : preview->renderers) {
    if (!fill) continue;
    if (auto* flat = fill->gameObject().GetComponent<GradientScript>()) flat->SetEnabled(false);
  }
  preview->SetColors(_previewColors);
}

// One missing fill, or one whose flattening is absent or disabled, makes the answer false, and so
// does a preview without renderers.
bool GoalSilhouetteUI::IsPreviewFlat() const {
  auto* preview = Preview();
  if (!preview) return false;
  for (const auto& fill : preview->renderers) {
    auto* flat = fill ? fill->gameObject().GetComponent<GradientScript>() : nullptr;
    if (!flat || !flat->IsActiveAndEnabled()) return false;
  }
  return !preview->renderers.empty();
}

LevelStuffItem* GoalSilhouetteUI::Preview() const {
  auto* preview = _preview.Get();
  return preview ? preview->GetComponent<LevelStuffItem>() : nullptr;
}

void GoalSilhouetteUI::CreatePreview(GoalsService& goalsService) {
  RemovePreview();
  auto* icon = _icon.Get();
  if (!icon || Goal().goals.empty() || !Goal().goals.front()) return;
  _preview = &goalsService.CreatePreview(*Goal().goals.front(), *icon);
  auto* preview = Preview();
  if (!preview) return;
  // Saved before the tint at the end of this method; taken later, the list would hold the grey,
  // and SetToChecked would restore that instead of the item's colours.
  _previewColors = preview->GetColors();
  // The fills carry their own shading, which a tint only darkens: each is flattened to white first,
  // so the grey tint reads as one flat silhouette under the item's lines.
  for (const auto& fill : preview->renderers) {
    if (!fill) continue;
    auto& flat = fill->gameObject().AddComponent<GradientScript>();
    flat.SetColorPicture(platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
    flat.SetGradientBlendMode(GradientBlendModeEnum::Addition);
    flat.SetIntensityGradient(1.0f);
  }
  preview->SetColor(Colors::LevelItemSelectedSet);
}

void GoalSilhouetteUI::RemovePreview() {
  auto* preview = _preview.Get();
  // The handle and colours are cleared before the service is asked, so the card forgets the
  // preview even when the service is already gone. In that case the object stays under the icon
  // and is destroyed with it.
  _preview = nullptr;
  _previewColors.clear();
  if (!preview) return;
  if (auto service = _goalsService.lock()) service->RemovePreview(*preview);
}

// Takes the place of the base step: the item subscriptions go with the object, the preview goes back.
void GoalSilhouetteUI::OnDestroy() {
  GoalUI::OnDestroy();
  RemovePreview();
}

}  // namespace game
