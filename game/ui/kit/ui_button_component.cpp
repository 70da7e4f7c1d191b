/*
 * Scales a target on press and back on release, and raises the click event. Both pointer handlers
 * go through ScaleTo, which keeps at most one running sequence and aims at the scales that
 * ReadScales and SetScaleMultiply maintain.
 */
#include "game/ui/kit/ui_button_component.h"

#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void UIButtonComponent::Awake() {
  if (!_target) _target = &transform();
  ReadScales();
}

void UIButtonComponent::OnDestroy() {
  if (auto running = std::exchange(_sequence, nullptr)) running->Kill(false);
}

void UIButtonComponent::SetTarget(platform::scene::Transform* target) {
  _target = target;
  ReadScales();
}

void UIButtonComponent::SetScaleMultiply(float factor) {
  _scaleMultiply = factor;
  _endScale = _startScale * _scaleMultiply;
}

// Without a target the start scale keeps its last value. A start of 2 and a factor of 0.95 give an
// end of 1.9.
void UIButtonComponent::ReadScales() {
  if (auto* target = _target.Get()) _startScale = target->LocalScale();
  _endScale = _startScale * _scaleMultiply;
}

void UIButtonComponent::ScaleTo(platform::Vector3 scale) {
  // Completing the old tween fixes where the next one starts: a release 0.04 s into a press begins
  // at the full end scale.
  if (auto running = std::exchange(_sequence, nullptr)) running->Complete(true);
  auto* target = _target.Get();
  if (!target) return;
  auto sequence = platform::tween::Sequence::Create();
  sequence->Append(platform::tween::ScaleTo(*target, scale, kPressSeconds));
  sequence->SetEase(platform::tween::Ease::Linear);
  sequence->SetTarget(*target);
  _sequence = sequence;
}

void UIButtonComponent::OnPointerDown(const platform::gui::PointerData& /*pointer*/) {
  if (_animate) ScaleTo(_endScale);
}

void UIButtonComponent::OnPointerUp(const platform::gui::PointerData& /*pointer*/) {
  if (_animate) ScaleTo(_startScale);
}

void UIButtonComponent::OnPointerClick() {
  if (_play) OnButtonClicked.Raise();
}

}  // namespace game
