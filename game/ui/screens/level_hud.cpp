/*
 * Writes the timer's and the progress bar's state into nodes handed over through Bind, testing
 * each node before use so that an absent one is passed over. The timer's shadow has three users,
 * the red zone, the penalty flash and the pulse, and all of them move the same alpha. SetTimerZone
 * and EnablePulse therefore go through StopShadow before they set or loop it again. Bind has to
 * come first: until then text, tint and fill have nowhere to go.
 */
#include "game/ui/screens/level_hud.h"

#include <algorithm>

#include "game/core/utils/engine/tween_extensions.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {
// Time() and CountText() return references, so their fallback for an unbound label must outlive
// the call; a local string would dangle.
const std::string kEmpty;

void SetAlpha(platform::gui::Graphic& graphic, float alpha) {
  auto color = graphic.Color();
  color.a = alpha;
  graphic.SetColor(color);
}
}  // namespace

void LevelTimerHUD::Bind(platform::gui::Image* redZone, platform::gui::Label* time, platform::gui::Image* timerIcon) {
  _redZone = redZone;
  _time = time;
  _timerIcon = timerIcon;
  // The shadow stays in place, out of sight until a red zone or a penalty lights it.
  if (redZone) {
    redZone->gameObject().SetActive(true);
    SetAlpha(*redZone, 0.0f);
  }
  // SetTimerZone returns early when the value is unchanged, so the flag is set to the opposite
  // first; otherwise the normal tint would not be applied here.
  _isRedZone = true;
  SetTimerZone(false);
}

float LevelTimerHUD::ShadowAlpha() const { return _redZone ? _redZone->Color().a : 0.0f; }

void LevelTimerHUD::StopShadow() {
  auto* shadow = _redZone.Get();
  if (!shadow) return;
  platform::tween::CompleteTweensOf(*shadow, false);
  platform::tween::KillTweensOf(*shadow);
}

// Fades from the current alpha to 1 and back, without end: starting at 0, one trip up and down
// takes 0.2 + 0.2 = 0.4 s. It runs until StopShadow kills it.
void LevelTimerHUD::LoopShadow() {
  auto* shadow = _redZone.Get();
  if (!shadow) return;
  auto fade = platform::tween::FadeTo(*shadow, 1.0f, kShadowFadeSeconds);
  fade->SetEase(platform::tween::Ease::InOutSine);
  fade->SetLoops(-1, platform::tween::LoopType::Yoyo);
}

void LevelTimerHUD::SetTimerZone(bool isRedZone) {
  if (isRedZone == _isRedZone) return;
  _isRedZone = isRedZone;
  const platform::Color tint = isRedZone ? kRedZoneText : kNormalText;
  if (auto* time = _time.Get()) time->SetColor(tint);
  if (auto* icon = _timerIcon.Get()) icon->SetColor(isRedZone ? platform::Color::FromBytes(255, 180, 170) : platform::Color::White());
  // A penalty flash may still be running on the shadow; it has to stop before the loop or the
  // reset to 0 takes over the same alpha.
  StopShadow();
  if (isRedZone) {
    LoopShadow();
  } else if (auto* shadow = _redZone.Get()) {
    SetAlpha(*shadow, 0.0f);
  }
}

void LevelTimerHUD::SetTime(const std::string& text) {
  if (auto* time = _time.Get()) time->SetText(text);
}

const std::string& LevelTimerHUD::Time() const { return _time ? _time->Text() : kEmpty; }

void LevelTimerHUD::DoPenalty() {
  auto* shadow = _redZone.Get();
  if (_isRedZone || !shadow) return;
  auto flash = platform::tween::Sequence::Create();
  flash->Append(platform::tween::FadeTo(*shadow, 1.0f, kShadowFadeSeconds))
      .AppendInterval(kPenaltyHoldSeconds)
      .Append(platform::tween::FadeTo(*shadow, 0.0f, kPenaltyFadeOutSeconds));
  // The whole sequence gets the shadow as its target, the object StopShadow names when it kills
  // tweens.
  flash->SetTarget(*shadow);
}

void LevelTimerHUD::EnablePulse(bool trigger) {
  if (_pulseSequence && _pulseSequence->IsActive()) _pulseSequence->Kill(false);
  _pulseSequence.reset();
  // A pulse can be cut off in mid-swing, so the scale returns to 1 before anything new starts.
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  StopShadow();
  if (!trigger) {
    if (auto* shadow = _redZone.Get()) SetAlpha(*shadow, _isRedZone ? 1.0f : 0.0f);
    if (_isRedZone) LoopShadow();
    return;
  }
  auto pulse = platform::tween::Sequence::Create();
  // The callback holds a Ref and tests it on each run, so a destroyed element is not touched.
  pulse->AppendCallback([self = platform::Ref<LevelTimerHUD>(this)] {
    if (self) TweenExtensions::DoPulse(self->transform());
  });
  pulse->AppendInterval(kPulseIntervalSeconds);
  pulse->SetLoops(-1, platform::tween::LoopType::Yoyo);
  pulse->SetTarget(transform());
  _pulseSequence = pulse;
  LoopShadow();
}

void LevelProgressHUD::Bind(platform::gui::Image* icon, platform::gui::Image* fill, platform::gui::Label* count) {
  _icon = icon;
  _fill = fill;
  _count = count;
}

void LevelProgressHUD::SetIcon(const std::string& spriteKey) {
  // An empty key leaves the present sprite in place.
  if (auto* icon = _icon.Get(); icon && !spriteKey.empty()) icon->SetSprite(spriteKey);
}

void LevelProgressHUD::SetLevelProgress(int found, int count) {
  if (auto* label = _count.Get()) label->SetText(platform::Format("{0}/{1}", found, count));
  if (auto* fill = _fill.Get()) {
    // The test on count avoids a division by zero. With 12 found of 10 the ratio 1.2 is clamped to
    // a full bar, while the label still reads "12/10".
    fill->SetFillAmount(count > 0 ? std::clamp(static_cast<float>(found) / static_cast<float>(count), 0.0f, 1.0f) : 0.0f);
  }
}

const std::string& LevelProgressHUD::CountText() const { return _count ? _count->Text() : kEmpty; }

float LevelProgressHUD::Fill() const { return _fill ? _fill->FillAmount() : 0.0f; }

}  // namespace game
