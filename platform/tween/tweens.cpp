/*
 * Each To overload fixes the value type and hands its arguments to the matching Tweener, whose
 * Create does the argument checks. DelayedCall builds a sequence from one interval and one
 * callback instead. The by-target functions go through the current TweenSystem and pass its result
 * back.
 */
#include "platform/tween/tweens.h"

#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::tween {

std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter, float end,
                          float duration) {
  return Tweener<float>::Create(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tween> To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                          float duration) {
  return Tweener<Vector2>::Create(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tween> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                          float duration) {
  return Tweener<Vector3>::Create(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tween> To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                          float duration) {
  return Tweener<Color>::Create(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Sequence> DelayedCall(float delay, std::function<void()> callback) {
  // Checked before the sequence exists, so a mistake leaves no empty sequence behind.
  if (!callback) throw ArgumentNullException("callback");
  // NaN compares false with everything, so the sign test alone would let it through, and positive
  // infinity too. Zero is accepted.
  if (!std::isfinite(delay) || delay < 0.0f) {
    throw ArgumentException(Format("[Tween] DelayedCall({0}): a delay is a finite number of seconds >= 0", delay));
  }
  auto sequence = Sequence::Create();
  // The interval must go in first: appended after it, the callback sits at its end, so a delay of
  // 0.5 puts it at 0.5 seconds.
  sequence->AppendInterval(delay).AppendCallback(std::move(callback));
  return sequence;
}

int KillTweensOf(const Trackable& target, bool complete) {
  // Having no system is an ordinary case here, whereas To throws.
  TweenSystem* system = TweenSystem::TryCurrent();
  return system ? system->KillTweensOf(target, complete) : 0;
}

int CompleteTweensOf(const Trackable& target, bool withCallbacks) {
  TweenSystem* system = TweenSystem::TryCurrent();
  return system ? system->CompleteTweensOf(target, withCallbacks) : 0;
}

int RewindTweensOf(const Trackable& target) {
  TweenSystem* system = TweenSystem::TryCurrent();
  return system ? system->RewindTweensOf(target) : 0;
}

}  // namespace platform::tween
