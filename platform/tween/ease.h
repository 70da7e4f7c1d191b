#pragma once
// Easing curves: map the share of time played (0..1) to the share of the change applied (0..1).
//
//   float eased = platform::tween::Evaluate(platform::tween::Ease::OutQuad, 0.5f);  // 0.75
//
// Every curve returns exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween that reaches its end
// writes its end value without rounding drift. Curves are pure functions, safe from any thread.
namespace platform::tween {

enum class Ease {
  Linear,
  OutQuad,    // the default of every value tween
  InOutSine,
  OutQuart,
  OutQuint,
  OutBounce,
  InBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace platform::tween
