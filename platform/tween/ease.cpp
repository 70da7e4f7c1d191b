#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace platform::tween {

namespace {

float OutBounce(float t) {
  // Four parabolic arcs, each lower than the last, that meet at 1 with the curve's end.
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

float OutPower(float t, int power) {
  float rest = 1.0f;
  for (int i = 0; i < power; ++i) rest *= 1.0f - t;
  return 1.0f - rest;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are pinned rather than computed: float arithmetic near 1 would otherwise leave a
  // finished tween a hair short of its end value.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutSine:
      return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
  }
  return t;
}

}  // namespace platform::tween
