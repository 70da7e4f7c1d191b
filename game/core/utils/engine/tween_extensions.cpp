/*
 * Builds the stock animations in two ways. The DoYoyo pair wraps a single eased fade in a sequence
 * that carries the endless loop and the target, while the punches and the pulse rewind the node's
 * tweens and then start one scale tween on it.
 */
#include "game/core/utils/engine/tween_extensions.h"

#include "game/core/utils/engine/fade_extensions.h"
#include "platform/gui/image.h"
#include "platform/scene/outline_renderer.h"
#include "platform/scene/transform.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/renderer_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace tween = platform::tween;

std::shared_ptr<tween::Sequence> TweenExtensions::DoYoyo(platform::gui::Image& image, float duration,
                                                         float startValue, float endValue) {
  // FadeTo is given only the end value, so the start alpha has to be on the image before the fade
  // first updates. With 0.2, 1.0 and 0.8 s, the alpha rises for 0.8 s and falls back for 0.8 s.
  FadeExtensions::SetAlpha(image, startValue);
  auto fade = tween::FadeTo(image, endValue, duration);
  fade->SetEase(tween::Ease::InOutSine);
  auto sequence = tween::Sequence::Create();
  sequence->Append(fade);
  sequence->SetLoops(tween::Tween::kEndless, tween::LoopType::Yoyo).SetTarget(image);
  return sequence;
}

std::shared_ptr<tween::Sequence> TweenExtensions::DoYoyo(platform::scene::OutlineParameters& outline,
                                                         float duration) {
  // An outline at alpha 0.3 swings between 0.3 and 1; one already at 1 shows no pulse.
  auto fade = tween::FadeTo(outline, 1.0f, duration);
  fade->SetEase(tween::Ease::InOutSine);
  auto sequence = tween::Sequence::Create();
  sequence->Append(fade);
  sequence->SetLoops(tween::Tween::kEndless, tween::LoopType::Yoyo).SetTarget(outline);
  return sequence;
}

std::shared_ptr<tween::Tween> TweenExtensions::DoPunchSmaller(platform::scene::Transform& node) {
  // Must come before PunchScale: it acts on the tweens the node already has, and the new punch
  // must not be among them.
  tween::RewindTweensOf(node);
  const platform::Vector3 punch{kPunchSmallerStrength, kPunchSmallerStrength, kPunchSmallerStrength};
  return tween::PunchScale(node, punch, kPunchSmallerDuration, kVibrato, kElasticity);
}

std::shared_ptr<tween::Tween> TweenExtensions::DoPunchSmall(platform::scene::Transform& node) {
  tween::RewindTweensOf(node);
  const platform::Vector3 punch{kPunchSmallStrength, kPunchSmallStrength, kPunchSmallStrength};
  return tween::PunchScale(node, punch, kPunchSmallDuration, kVibrato, kElasticity);
}

std::shared_ptr<tween::Tween> TweenExtensions::DoPulse(platform::scene::Transform& node, tween::RandomSource* random) {
  tween::RewindTweensOf(node);
  const platform::Vector3 strength{kPulseStrength, kPulseStrength, kPulseStrength};
  // The bare `true` turns on the fade-out, so the shake dies away towards its end.
  return tween::ShakeScale(node, kPulseDuration, strength, kVibrato, kPulseRandomness, true,
                           tween::ShakeRandomness::Full, random);
}

}  // namespace game
