/*
 * Shows one character of a list with its progress cover and percentage, and runs the hint bubble
 * behind the button. Bind must come before Awake, which flattens the hint and subscribes to the
 * button. A press grows the hint and schedules its shrinking; _isHintShowed spans that whole cycle
 * and blocks further presses until it ends.
 */
#include "game/ui/tabs/regular/ui_regular_progression.h"

#include "platform/base/bind_weak.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

// The hint is flat: only x and y grow and shrink.
std::shared_ptr<platform::tween::Tween> ScaleHint(platform::scene::Transform& hint, float to, float seconds) {
  auto tween = platform::tween::ScaleTo(hint, {to, to, 1.0f}, seconds);
  tween->SetEase(platform::tween::Ease::OutQuart);
  return tween;
}

// Text returns a reference, so the case without a label needs a string that outlives the call.
const std::string kEmpty;

}  // namespace

void UIRegularProgression::Bind(std::vector<CharacterItem> items, platform::gui::Label* percents,
                                platform::scene::Transform* hint, UIButtonComponent* button) {
  _items = std::move(items);
  _percents = percents;
  _hint = hint;
  _button = button;
}

void UIRegularProgression::Awake() {
  UIViewQuart::Awake();
  if (_hint) _hint->SetLocalScale({0.0f, 0.0f, 1.0f});
  if (_button) {
    _buttonClicked = _button->OnButtonClicked.Subscribe(platform::BindWeak(this, &UIRegularProgression::OnButtonClick));
  }
}

void UIRegularProgression::OnDestroy() {
  _buttonClicked.Disconnect();
  UIViewQuart::OnDestroy();
}

// An index outside the list hides all the characters.
void UIRegularProgression::SetCharacter(int index) {
  for (size_t i = 0; i < _items.size(); ++i) {
    if (auto* node = _items[i].node.Get()) node->SetActive(static_cast<int>(i) == index);
  }
}

void UIRegularProgression::SetCharacterFillAmount(int index, float value) {
  if (index < 0 || index >= static_cast<int>(_items.size())) return;
  // The image is a cover, so it takes the remainder: progress 0.3 leaves 0.7 covered.
  if (auto* fill = _items[static_cast<size_t>(index)].fill.Get()) fill->SetFillAmount(1.0f - value);
}

void UIRegularProgression::SetText(const std::string& text) {
  if (_percents) _percents->SetText(text);
}

const std::string& UIRegularProgression::Text() const { return _percents ? _percents->Text() : kEmpty; }

void UIRegularProgression::OnButtonClick() {
  // Stays closed for about 3.33 + 0.16 = 3.49 s after a press, so a second press cannot start a
  // competing pair of tweens.
  if (_isHintShowed || !_hint) return;
  _isHintShowed = true;
  ScaleHint(*_hint, 1.0f, kHintShowSeconds)->SetTarget(*this);
  // The hide is timed from the press, on the scaled clock, alongside the growth.
  platform::tween::DelayedCall(kHintHideAfterSeconds, platform::BindWeak(this, [](UIRegularProgression& progression) {
    if (!progression._hint) return;
    // The flag is cleared when the shrink completes, not when it starts.
    ScaleHint(*progression._hint, 0.0f, kHintHideSeconds)
        ->SetTarget(progression)
        .OnComplete(platform::BindWeak(&progression, [](UIRegularProgression& p) { p._isHintShowed = false; }));
  }))->SetTarget(*this);
}

}  // namespace game
