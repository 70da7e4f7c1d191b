/*
 * Runs the tutorial as start and complete pairs: a start places and shows a hint, its complete
 * hides it, and the caller's callback is handed on to signal the end. ShowHint and HideHint call
 * back at once when there is nothing to animate, so a missing hint can't stall the caller. The
 * second step also runs two sequences side by side, an endless one for the hands and a single one
 * that shows the hint and the palm. Both are kept in members so that StopZoomAnimation can end
 * them before a restart or on completion.
 */
#include "game/ui/tutorial/regular_tutorial_view.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

using platform::Vector2;
namespace tween = platform::tween;

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// A hand's up direction in its parent's plane.
Vector2 UpOf(const platform::gui::RectTransform& hand) {
  // Rotation 0 gives (0, 1) and 90 degrees gives (-1, 0), counting counter-clockwise.
  const float a = hand.transform().LocalRotationZ() * kDegreesToRadians;
  return {-std::sin(a), std::cos(a)};
}

void SetAlpha(platform::gui::CanvasGroup* group, float alpha) {
  if (group) group->SetAlpha(alpha);
}

}  // namespace

void RegularTutorialView::Bind(const Parts& parts) {
  _catHint = parts.catHint;
  _zoomHint = parts.zoomHint;
  _timerHint = parts.timerHint;
  _boosterHint = parts.boosterHint;
  _stepZoomCanvasGroup = parts.stepZoomCanvasGroup;
  _leftCanvasGroup = parts.leftCanvasGroup;
  _rightCanvasGroup = parts.rightCanvasGroup;
  _place0CanvasGroup = parts.place0CanvasGroup;
  _place1CanvasGroup = parts.place1CanvasGroup;
  _leftHand = parts.leftHand;
  _rightHand = parts.rightHand;
  _target = parts.target;
  _palm = parts.palm;
}

void RegularTutorialView::Awake() {
  UIViewFade::Awake();
  // The hands' end points are where the template lays them out.
  if (_leftHand) _leftHandEndPosition = _leftHand->AnchoredPosition();
  // Read here once, because StartSecondStep moves the hands to the centre and a later reading
  // would give a point on their way.
  if (_rightHand) _rightHandEndPosition = _rightHand->AnchoredPosition();
}

void RegularTutorialView::DisableAll() {
  for (Hint* hint : {_catHint.Get(), _zoomHint.Get(), _timerHint.Get(), _boosterHint.Get()}) {
    if (hint) hint->Enable(false);
  }
  if (auto* group = _stepZoomCanvasGroup.Get()) {
    group->SetAlpha(0.0f);
    group->gameObject().SetActive(false);
  }
}

void RegularTutorialView::FadeRoot(float alpha) {
  platform::gui::CanvasGroup* group = CanvasGroup();
  if (!group) return;
  // Close switches this object off, so it has to be active again before the fade can be seen.
  group->gameObject().SetActive(true);
  auto fade = tween::FadeTo(*group, alpha, kFadeSeconds);
  fade->SetTarget(*this);
}

void RegularTutorialView::ShowHint(Hint* hint, Action callback) {
  if (!hint) {
    // A template without this hint still moves the tutorial on.
    if (callback) callback();
    return;
  }
  hint->Show(std::move(callback));
}

void RegularTutorialView::HideHint(Hint* hint, Action callback) {
  if (!hint || !hint->IsShowing()) {
    if (callback) callback();
    return;
  }
  hint->Hide(std::move(callback));
}

void RegularTutorialView::StartFirstStep(platform::Vector3 target, Action callback) {
  // Set to zero first, so the fade in starts from nothing even if the root was still visible.
  if (platform::gui::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0.0f);
  FadeRoot(1.0f);
  if (Hint* hint = _catHint.Get()) hint->PlaceAtWorld(target);
  ShowHint(_catHint.Get(), std::move(callback));
}

void RegularTutorialView::CompleteFirstStep(Action callback) { HideHint(_catHint.Get(), std::move(callback)); }

// Any earlier run is stopped first, so two loops never move the same hands. With all parts bound,
// one cycle spreads the hands until 0.9 s, holds until 1.4 s, fades out until 1.85 s and rests
// 0.25 s, 2.1 s in all.
void RegularTutorialView::StartSecondStep(Action callback) {
  StopZoomAnimation();
  platform::gui::RectTransform* left = _leftHand.Get();
  platform::gui::RectTransform* right = _rightHand.Get();
  const Vector2 centre = _target ? _target->AnchoredPosition() : Vector2{};
  // Each hand starts just off the centre along its own up direction: with the centre at (0, 0) and
  // no rotation, at (0, 0.1). Without a target the centre is the parent's anchored origin.
  if (left) _leftHandStartPosition = centre + UpOf(*left) * kHandStartShift;
  if (right) _rightHandStartPosition = centre + UpOf(*right) * kHandStartShift;
  if (left) left->SetAnchoredPosition(_leftHandStartPosition);
  if (right) right->SetAnchoredPosition(_rightHandStartPosition);
  SetAlpha(_place0CanvasGroup.Get(), 0.0f);
  SetAlpha(_place1CanvasGroup.Get(), 0.0f);
  SetAlpha(_leftCanvasGroup.Get(), 0.0f);
  SetAlpha(_rightCanvasGroup.Get(), 0.0f);
  if (auto* group = _stepZoomCanvasGroup.Get()) {
    group->gameObject().SetActive(true);
    tween::FadeTo(*group, 1.0f, kFadeSeconds)->SetTarget(*this);
  }

  // The hands spread from the centre over and over.
  _zoomSequence = tween::Sequence::Create();
  const float begin = 0.0f;
  if (auto* g = _leftCanvasGroup.Get()) _zoomSequence->Insert(begin, tween::FadeTo(*g, 1.0f, 0.25f));
  if (auto* g = _rightCanvasGroup.Get()) _zoomSequence->Insert(begin, tween::FadeTo(*g, 1.0f, 0.25f));
  if (auto* g = _place0CanvasGroup.Get()) _zoomSequence->Insert(begin, tween::FadeTo(*g, 1.0f, 0.9f));
  if (auto* g = _place1CanvasGroup.Get()) _zoomSequence->Insert(begin, tween::FadeTo(*g, 1.0f, 0.9f));
  if (left) _zoomSequence->Insert(begin, tween::AnchorMoveTo(*left, _leftHandEndPosition, 0.9f));
  if (right) _zoomSequence->Insert(begin, tween::AnchorMoveTo(*right, _rightHandEndPosition, 0.9f));
  _zoomSequence->AppendInterval(0.5f);
  // The longest move plus the hold, 1.4 s. It has to follow any change to those durations, or the
  // fade out would overlap the hold or come late.
  const float out = 0.9f + 0.5f;
  for (auto* g : {_leftCanvasGroup.Get(), _rightCanvasGroup.Get(), _place0CanvasGroup.Get(), _place1CanvasGroup.Get()}) {
    if (g) _zoomSequence->Insert(out, tween::FadeTo(*g, 0.0f, 0.45f));
  }
  // The hands jump back only after the fade out, while they are transparent, so the return isn't
  // seen.
  _zoomSequence->AppendCallback([self = platform::Ref<RegularTutorialView>(this)] {
    RegularTutorialView* view = self.Get();
    if (!view) return;
    if (auto* l = view->_leftHand.Get()) l->SetAnchoredPosition(view->_leftHandStartPosition);
    if (auto* r = view->_rightHand.Get()) r->SetAnchoredPosition(view->_rightHandStartPosition);
  });
  _zoomSequence->AppendInterval(0.25f);
  _zoomSequence->SetLoops(-1);
  _zoomSequence->SetTarget(*this);

  // Meanwhile the palm pops in with the zoom hint; the step is ready once it is in.
  if (auto* palm = _palm.Get()) palm->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  // The callback comes after 0.2 + 0.3 + 0.2 = 0.7 s. The zoom hint gets no callback of its own,
  // because this sequence reports the step as ready.
  _palmSequence = tween::Sequence::Create();
  _palmSequence->AppendInterval(kPalmDelay);
  _palmSequence->AppendCallback([self = platform::Ref<RegularTutorialView>(this)] {
    if (RegularTutorialView* view = self.Get()) view->ShowHint(view->_zoomHint.Get(), nullptr);
  });
  _palmSequence->AppendInterval(kZoomHintDelay);
  if (auto* palm = _palm.Get()) {
    auto scale = tween::ScaleTo(palm->transform(), 1.0f, kPalmScaleSeconds);
    scale->SetEase(tween::Ease::OutQuart);
    _palmSequence->Append(scale);
  } else {
    // Stands in for the missing palm's scaling, so the callback still comes at 0.7 s.
    _palmSequence->AppendInterval(kPalmScaleSeconds);
  }
  _palmSequence->AppendCallback(std::move(callback));
  _palmSequence->SetTarget(*this);
}

// Each member is emptied before its sequence is ended, so code run by that ending finds nothing
// left to stop, and IsZoomAnimating is already false.
void RegularTutorialView::StopZoomAnimation() {
  if (_zoomSequence) {
    // Completing an endless loop finishes its current cycle at once.
    auto sequence = std::exchange(_zoomSequence, nullptr);
    if (sequence->IsActive()) sequence->Complete(false);
  }
  if (_palmSequence) {
    auto sequence = std::exchange(_palmSequence, nullptr);
    if (sequence->IsActive()) sequence->Kill(true);
  }
}

void RegularTutorialView::CompleteSecondStep(Action callback) {
  StopZoomAnimation();
  // Comes after the stop, once the loop no longer drives the hands. The group is left active at
  // alpha 0; DisableAll is what switches it off.
  if (auto* group = _stepZoomCanvasGroup.Get()) tween::FadeTo(*group, 0.0f, kFadeSeconds)->SetTarget(*this);
  HideHint(_zoomHint.Get(), std::move(callback));
}

void RegularTutorialView::StartThirdStep(Action callback) {
  if (Hint* hint = _timerHint.Get()) {
    // Target and offset have to be set before UpdatePosition reads them. A timer at (0, 800) under
    // a matching parent puts the hint at (0, 550). If no timer was set, the hint still shows,
    // where it already is.
    hint->SetTarget(_timer.Get());
    hint->SetOffset(kTimerHintOffset);
    hint->UpdatePosition(true);
  }
  ShowHint(_timerHint.Get(), std::move(callback));
}

void RegularTutorialView::CompleteThirdStep(Action callback) { HideHint(_timerHint.Get(), std::move(callback)); }

void RegularTutorialView::StartFourthStep(platform::scene::Transform* target, Action callback) {
  if (Hint* hint = _boosterHint.Get()) {
    // Placed to the right of the target: one at (-300, -700) under a matching parent gives (150,
    // -700).
    hint->SetTarget(target);
    hint->SetOffset(kBoosterHintOffset);
    hint->UpdatePosition(true);
  }
  ShowHint(_boosterHint.Get(), std::move(callback));
}

void RegularTutorialView::CompleteFourthStep(Action callback) { HideHint(_boosterHint.Get(), std::move(callback)); }

// Hides the root at once, with no fade and no callback. StartFirstStep makes it active again
// through FadeRoot.
void RegularTutorialView::Close() {
  if (platform::gui::CanvasGroup* group = CanvasGroup()) {
    group->SetAlpha(0.0f);
    group->gameObject().SetActive(false);
  }
}

}  // namespace game
