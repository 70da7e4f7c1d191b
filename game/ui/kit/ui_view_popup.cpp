/*
 * Adds a scaled Window to the fade, in a bouncing and a quartic variant. Both variants pass their
 * durations and ease to ShowWith or HideWith, which run scale and fade side by side in one
 * sequence and leave flags, end steps and awaiters to the fade view.
 */
#include "game/ui/kit/ui_view.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {
constexpr const char* kWindowName = "Window";
}  // namespace

UIViewPopup::UIViewPopup(platform::scene::GameObject& root) : UIViewFade(root) { FindWindow(); }

// The base must wake first: FindWindow starts from Root(), which is set there for a component. A
// window assigned earlier is kept.
void UIViewPopup::Awake() {
  UIViewFade::Awake();
  if (!_window && !IsDetached()) FindWindow();
}

void UIViewPopup::FindWindow() {
  auto* root = Root();
  if (!root) return;
  for (auto* rect : root->GetComponentsInChildren<platform::scene::Transform>(true)) {
    // The root is skipped even if it bears the name, so a matching descendant wins over it.
    if (&rect->gameObject() != root && rect->gameObject().Name() == kWindowName) {
      _window = rect;
      return;
    }
  }
  _window = &root->transform();
}

void UIViewPopup::SetWindowScale(float scale) {
  if (auto* window = _window.Get()) window->SetLocalScale({scale, scale, scale});
}

std::shared_ptr<platform::tween::Tween> UIViewPopup::Scale(float to, float seconds, platform::tween::Ease ease) {
  auto* window = _window.Get();
  if (!window) return Idle(seconds);
  auto tween = platform::tween::ScaleTo(*window, to, seconds);
  tween->SetEase(ease);
  return tween;
}

void UIViewPopup::ShowWith(Timing timing, Action callback) {
  SetWindowScale(0.0f);
  auto stopped = BeginShow();
  auto sequence = platform::tween::Sequence::Create();
  // Join starts the scale together with the fade, so the longer one sets the length: with 0.2 s
  // and 0.35 s the end step comes at 0.35 s.
  sequence->Append(Fade(1.0f, timing.fadeSeconds)).Join(Scale(1.0f, timing.scaleSeconds, timing.scaleEase));
  PlayShow(sequence, std::move(callback));
  FinishStopped(std::move(stopped));
}

void UIViewPopup::HideWith(Timing timing, Action callback) {
  // From full size, whatever a stopped show left.
  SetWindowScale(1.0f);
  auto stopped = BeginHide();
  auto sequence = platform::tween::Sequence::Create();
  sequence->Append(Scale(0.0f, timing.scaleSeconds, timing.scaleEase)).Join(Fade(0.0f, timing.fadeSeconds));
  PlayHide(sequence, std::move(callback));
  FinishStopped(std::move(stopped));
}

void UIViewPopup::Show(Action callback) {
  ShowWith({kShowFadeSeconds, kShowScaleSeconds, platform::tween::Ease::OutBounce}, std::move(callback));
}

// The constant here is the popup's own 0.25 s, which hides the fade view's 0.16 s of the same
// name.
void UIViewPopup::Hide(Action callback) {
  HideWith({kHideSeconds, kHideSeconds, platform::tween::Ease::InBounce}, std::move(callback));
}

void UIViewQuart::Show(Action callback) {
  ShowWith({kShowSeconds, kShowSeconds, platform::tween::Ease::OutQuart}, std::move(callback));
}

// Alpha reaches 0 after 0.16 s, but the hide ends with the scale at 0.33 s; the callback and
// IsInProcess false wait for that.
void UIViewQuart::Hide(Action callback) {
  HideWith({kHideFadeSeconds, kHideScaleSeconds, platform::tween::Ease::OutQuart}, std::move(callback));
}

}  // namespace game
