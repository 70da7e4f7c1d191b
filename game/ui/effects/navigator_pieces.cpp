/*
 * Animates a palm that swipes in from a screen edge and a glow along that edge, both as endless
 * sequences started by DoStart and faded out by Break. The _isPlaying flag tells whether a loop is
 * wanted, while _start holds the sequence itself; in the palm the two differ for a moment, because
 * its sequence outlives the flag until the fade is over. Callbacks hold the component through a
 * Ref and check it, as it may be destroyed while a tween runs.
 */
#include "game/ui/effects/navigator_pieces.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace tween = platform::tween;

namespace {

void SetAnchoredX(platform::gui::Image* image, float x) {
  if (!image) return;
  if (auto* rect = image->gameObject().GetComponent<platform::gui::RectTransform>()) {
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
  }
}

std::shared_ptr<tween::Tween> MoveX(platform::gui::Image& image, float x, float seconds) {
  auto* rect = image.gameObject().GetComponent<platform::gui::RectTransform>();
  // An idle tween of the same length stands in when there is no rect, so the caller gets a tween
  // to add and the sequence keeps its timing.
  if (!rect) return tween::To([] { return 0.0f; }, [](float) {}, 0.0f, seconds);
  return tween::AnchorMoveTo(*rect, {x, rect->AnchoredPosition().y}, seconds);
}

}  // namespace

void AnimationPalmLeftRightFromScreen::Bind(const Parts& parts) {
  _canvasGroup = parts.canvasGroup;
  _arrow = parts.arrow;
  _palm = parts.palm;
}

void AnimationPalmLeftRightFromScreen::Start() {
  if (auto* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
}

void AnimationPalmLeftRightFromScreen::KillLoop() {
  if (auto loop = std::exchange(_start, nullptr); loop && loop->IsActive()) loop->Complete(false);
}

// With all parts bound, one turn runs: fade in until 0.33 s, growth until 0.66, hold until 0.99,
// slide until 1.65, fade out until 2.31, rest until 2.64.
void AnimationPalmLeftRightFromScreen::DoStart() {
  _isPlaying = true;
  platform::gui::CanvasGroup* group = _canvasGroup.Get();
  if (group) group->SetAlpha(0.0f);
  KillLoop();
  _start = tween::Sequence::Create();
  platform::Ref<AnimationPalmLeftRightFromScreen> self(this);
  // The previous turn left the images at PositionEnd and the palm at full size, so each turn first
  // puts them back, while the group is still transparent.
  _start->AppendCallback([self] {
    auto* palm = self.Get();
    if (!palm) return;
    SetAnchoredX(palm->_arrow.Get(), palm->PositionStart.x);
    SetAnchoredX(palm->_palm.Get(), palm->PositionStart.x);
    if (auto* image = palm->_palm.Get()) image->transform().SetLocalScale({palm->PalmStartSize, palm->PalmStartSize, 1.0f});
  });
  if (group) _start->Append(tween::FadeTo(*group, 1.0f, 0.33f));
  if (auto* palm = _palm.Get()) {
    _start->Join(tween::ScaleTo(palm->transform(), {PalmEndSize, PalmEndSize, 1.0f}, 0.66f));
  }
  _start->AppendInterval(0.33f);
  if (auto* palm = _palm.Get()) _start->Append(MoveX(*palm, PositionEnd.x, 0.66f));
  if (auto* arrow = _arrow.Get()) _start->Join(MoveX(*arrow, PositionEnd.x, 0.66f));
  if (group) _start->Append(tween::FadeTo(*group, 0.0f, 0.66f));
  _start->AppendInterval(0.33f);
  _start->SetLoops(-1);
  _start->SetTarget(*this);
}

void AnimationPalmLeftRightFromScreen::Break() {
  if (!_isPlaying) return;
  _isPlaying = false;
  platform::gui::CanvasGroup* group = _canvasGroup.Get();
  // Without a group there is no fade whose end could stop the loop, so it is stopped at once.
  if (!group) {
    KillLoop();
    return;
  }
  auto fade = tween::FadeTo(*group, 0.0f, 0.33f);
  fade->SetTarget(*this);
  platform::Ref<AnimationPalmLeftRightFromScreen> self(this);
  fade->OnComplete([self] {
    // A DoStart during the fade owns the loop now.
    if (auto* palm = self.Get(); palm && !palm->_isPlaying) palm->KillLoop();
  });
}

void ShadowBorder::Bind(platform::gui::RectTransform* rect, platform::gui::Image* shadow, platform::gui::Image* radial) {
  _rect = rect;
  _shadow = shadow;
  _radial = radial;
}

void ShadowBorder::Start() { SetAlpha(0.0f); }

float ShadowBorder::Alpha() const {
  // SetAlpha gives both images the same colour, so either one can answer for the glow.
  if (auto* shadow = _shadow.Get()) return shadow->Color().a;
  if (auto* radial = _radial.Get()) return radial->Color().a;
  return 0.0f;
}

void ShadowBorder::SetAlpha(float alpha) {
  // The tint is read from the public color at each write, so a changed color shows from the next
  // alpha step on.
  const platform::Color c{color.r, color.g, color.b, alpha};
  if (auto* shadow = _shadow.Get()) shadow->SetColor(c);
  if (auto* radial = _radial.Get()) radial->SetColor(c);
}

void ShadowBorder::KillLoop() {
  if (auto loop = std::exchange(_start, nullptr); loop && loop->IsActive()) loop->Complete(false);
}

void ShadowBorder::DoStart() {
  _isPlaying = true;
  KillLoop();
  platform::Ref<ShadowBorder> self(this);
  _start = tween::Sequence::Create();
  _start->AppendCallback([self] {
    if (auto* s = self.Get()) s->SetAlpha(0.0f);
  });
  // A turn lasts 1.65 + 0.66 + 0.33 = 2.64 s, the same as the palm's, so the two stay in step when
  // started together, and the glow peaks as the slide ends.
  _start->Append(FadeTo(1.0f, kInSeconds));
  _start->Append(FadeTo(0.0f, kOutSeconds));
  _start->AppendInterval(kRestSeconds);
  _start->SetLoops(-1);
  _start->SetTarget(*this);
}

void ShadowBorder::Break() {
  if (!_isPlaying) return;
  _isPlaying = false;
  // Unlike the palm, the glow drops its loop before fading, so the fade alone writes the alpha and
  // begins from the value it finds.
  KillLoop();
  FadeTo(0.0f, kBreakSeconds)->SetTarget(*this);
}

std::shared_ptr<tween::Tween> ShadowBorder::FadeTo(float alpha, float seconds) {
  platform::Ref<ShadowBorder> self(this);
  return tween::To([self] { return self ? self->Alpha() : 0.0f; },
                   [self](float a) {
                     if (auto* s = self.Get()) s->SetAlpha(a);
                   },
                   alpha, seconds);
}

void ShadowBorder::DoLerp(float t) {
  // The clamps split t at 0.1. At t = 0.05 the position is half way (y 75 with the defaults) and
  // the size is still startSize; at t = 0.55 the position is final and the size is half way, 550
  // by 120.
  lerpSize = std::clamp((t - 0.1f) / 0.9f, 0.0f, 1.0f);
  lerpPosition = std::clamp(t / 0.1f, 0.0f, 1.0f);
  if (auto* rect = _rect.Get()) {
    rect->SetSizeDelta(startSize + (endSize - startSize) * lerpSize);
    rect->SetAnchoredPosition(startPosition + (endPosition - startPosition) * lerpPosition);
  }
  SetAlpha(t);
}

}  // namespace game
