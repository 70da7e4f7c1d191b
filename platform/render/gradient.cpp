/*
 * Evaluates a colour ramp from two separate key lists. SetKeys copies both lists and sorts them by
 * time, an order the shared EvaluateKeys walk depends on. Evaluate runs that walk once for colour
 * and once for alpha, then joins the two results.
 */
#include "platform/render/gradient.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::render {

namespace {

// Both key kinds share one walk: `value(i)` reads key i, `lerp` mixes two values.
template <typename Key, typename Value, typename Read, typename Mix>
Value EvaluateKeys(const std::vector<Key>& keys, GradientMode mode, float t, Value empty, Read value, Mix lerp) {
  if (keys.empty()) return empty;
  if (t <= keys.front().time) return value(keys.front());
  if (t >= keys.back().time) return value(keys.back());
  // Here front.time < t < back.time, so a key with time >= t exists and is not the first.
  size_t next = 1;
  while (keys[next].time < t) ++next;
  if (mode == GradientMode::Fixed) return value(keys[next]);
  const Key& a = keys[next - 1];
  const Key& b = keys[next];
  const float span = b.time - a.time;
  // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.1 / 0.4 = 0.25, a quarter of the way from a to b.
  const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
  return lerp(value(a), value(b), f);
}

}  // namespace

Gradient::Gradient()
    : _colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, _alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys) {
  // Both sizes are checked before either list is touched, so these throws leave the old keys
  // intact.
  if (colorKeys.size() > MaxKeys) {
    throw ArgumentException(Format("Gradient takes at most 8 colour keys, got {0}", colorKeys.size()));
  }
  if (alphaKeys.size() > MaxKeys) {
    throw ArgumentException(Format("Gradient takes at most 8 alpha keys, got {0}", alphaKeys.size()));
  }
  _colorKeys.assign(colorKeys.begin(), colorKeys.end());
  _alphaKeys.assign(alphaKeys.begin(), alphaKeys.end());
  // Two keys at one time make a hard step in Blend mode: the ramp arrives at the first and leaves
  // from the second, so their given order must survive the sort.
  std::stable_sort(_colorKeys.begin(), _colorKeys.end(),
                   [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
  std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(),
                   [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
}

Color Gradient::EvaluateColor(float time) const {
  // Alpha held inside a colour key is replaced by 1 before mixing, so it has no effect on the
  // result.
  return EvaluateKeys(
      _colorKeys, _mode, time, Color::White(), [](const GradientColorKey& k) { return k.color.WithAlpha(1.0f); },
      [](const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); });
}

float Gradient::EvaluateAlpha(float time) const {
  return EvaluateKeys(
      _alphaKeys, _mode, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float f) { return a + (b - a) * f; });
}

Color Gradient::Evaluate(float time) const { return EvaluateColor(time).WithAlpha(EvaluateAlpha(time)); }

}  // namespace platform::render
