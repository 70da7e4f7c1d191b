/*
 * Punch and Shake work out the whole row of offsets up front, and VibrationTweener then only
 * interpolates along it, so no random draw happens during playback. The segment count ties the two
 * halves together: the builders make one offset fewer than segments, and the tweener derives its
 * count back from the row's size. DoStartup has to run before the first DoGoto, since every
 * written value is relative to the start it reads.
 */
#include "platform/tween/vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::tween {

namespace {

void ThrowIfBadDuration(const char* operation, float duration) {
  if (!std::isfinite(duration) || duration < 0.0f) {
    throw ArgumentException(
        Format("[Tween] {0}(..., {1}): a duration is a finite number of seconds >= 0", operation, duration));
  }
}

}  // namespace

std::shared_ptr<VibrationTweener> VibrationTweener::Create(std::function<Vector3()> getter,
                                                           std::function<void(Vector3)> setter,
                                                           std::vector<Vector3> offsets, float duration) {
  if (!getter) throw ArgumentNullException("getter");
  if (!setter) throw ArgumentNullException("setter");
  ThrowIfBadDuration("Vibration", duration);
  auto tween = std::make_shared<VibrationTweener>(Passkey{}, std::move(getter), std::move(setter), std::move(offsets),
                                                  duration);
  // Tracking takes the shared pointer, which does not exist yet inside the constructor, so tweens
  // are made through Create.
  Track(tween);
  return tween;
}

VibrationTweener::VibrationTweener(Passkey, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                   std::vector<Vector3> offsets, double duration)
    : Tween(duration, Ease::Linear),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _offsets(std::move(offsets)) {}

void VibrationTweener::DoStartup() { _start = _getter(); }

bool VibrationTweener::DoGoto(double /*previous*/, double position, Callbacks /*callbacks*/) {
  const double duration = Duration();
  // A zero duration counts as finished, which avoids dividing by zero and writes the start value.
  const double ratio = duration > 0.0 ? position / duration : 1.0;
  // Both ends bypass the ease and the interpolation, so the start is written without rounding
  // error.
  if (ratio >= 1.0 || ratio <= 0.0) {
    _setter(_start);
    return IsActive();
  }
  const int segments = Segments();
  // The ease acts on the whole row. With offsets a and b there are 3 segments; a linear ratio of
  // 0.5 gives along 1.5, so index 1 and fraction 0.5, halfway from a to b.
  const double along = static_cast<double>(Evaluate(CurrentEase(), static_cast<float>(ratio))) * segments;
  // An ease may leave 0..1. Clamping index and fraction keeps the lookup inside the row: along
  // -0.2 becomes index 0, fraction 0.
  const int index = std::clamp(static_cast<int>(std::floor(along)), 0, segments - 1);
  const float fraction = static_cast<float>(std::clamp(along - index, 0.0, 1.0));
  const Vector3 from = index == 0 ? Vector3::Zero() : _offsets[static_cast<size_t>(index - 1)];
  const Vector3 to = index == segments - 1 ? Vector3::Zero() : _offsets[static_cast<size_t>(index)];
  _setter(_start + Vector3::Lerp(from, to, fraction));
  return IsActive();
}

void VibrationTweener::DoRewind() { _setter(_start); }

// Dropping the functions frees whatever they captured even while someone still holds the tween;
// the offsets and start value stay readable.
void VibrationTweener::DoRelease() {
  _getter = nullptr;
  _setter = nullptr;
}

int VibrationSegments(int vibrato, float duration) {
  // A vibrato of 10 over 0.66 seconds gives 6.6, so 7 segments. The minimum of 2 guarantees at
  // least one offset between leaving the start and returning.
  const long rounded = std::lround(static_cast<float>(vibrato) * duration);
  return static_cast<int>(std::max(2L, rounded));
}

std::vector<Vector3> PunchOffsets(Vector3 punch, int segments, float elasticity) {
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vector3> offsets;
  for (int i = 0; i + 1 < segments; ++i) {
    // For 4 segments and elasticity 0.5 the factors are 1, -0.375 and 0.5. Elasticity 0 makes the
    // backswings stop at the start value.
    const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(segments);
    const float swing = i % 2 == 0 ? 1.0f : -elasticity;
    offsets.push_back(punch * (swing * fade));
  }
  return offsets;
}

std::vector<Vector3> ShakeOffsets(Vector3 strength, int segments, float randomness, bool fadeOut,
                                  ShakeRandomness mode, RandomSource& random) {
  // Randomness 90 allows 45 degrees either way in Full and 4.5 in Harmonic.
  const float spread = mode == ShakeRandomness::Full ? randomness / 2.0f : randomness / 20.0f;
  std::vector<Vector3> offsets;
  float angle = random.Range(0.0f, 360.0f);
  for (int i = 0; i + 1 < segments; ++i) {
    // The angle accumulates, so each jitter also shifts the directions after it. Adding, removing
    // or reordering draws changes the shake a given seed produces.
    if (i > 0) angle += 180.0f + random.Range(-spread, spread);
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    offsets.push_back({std::cos(radians) * strength.x * fade, std::sin(radians) * strength.y * fade, 0.0f});
  }
  return offsets;
}

std::shared_ptr<VibrationTweener> Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                        Vector3 punch, float duration, int vibrato, float elasticity) {
  // Needed before Create's own check, because rounding a NaN or infinite duration to a segment
  // count has no defined result.
  ThrowIfBadDuration("Punch", duration);
  auto offsets = PunchOffsets(punch, VibrationSegments(vibrato, duration), elasticity);
  return VibrationTweener::Create(std::move(getter), std::move(setter), std::move(offsets), duration);
}

std::shared_ptr<VibrationTweener> Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                        float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                        ShakeRandomness mode, RandomSource* random) {
  // Checked before any draw, so a mistake leaves the generator where it was.
  if (!getter) throw ArgumentNullException("getter");
  if (!setter) throw ArgumentNullException("setter");
  ThrowIfBadDuration("Shake", duration);
  // The generator is used only during this call, so it need not outlive the tween.
  RandomSource& source = random ? *random : RandomSource::Shared();
  auto offsets = ShakeOffsets(strength, VibrationSegments(vibrato, duration), randomness, fadeOut, mode, source);
  return VibrationTweener::Create(std::move(getter), std::move(setter), std::move(offsets), duration);
}

}  // namespace platform::tween
