/*
 * Moves one value from a start to an end by calling a setter with the blend for the current
 * position. Create checks its arguments and registers the tween; the base class later calls
 * DoStartup once, ahead of the first DoGoto, because _start must be read before it can be blended.
 */
#include "platform/tween/tweener.h"

#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::tween {

namespace {

// `t` is not clamped here, so an eased value of 1.1 between 2 and 6 gives 6.4.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

}  // namespace

template <typename T>
std::shared_ptr<Tweener<T>> Tweener<T>::Create(std::function<T()> getter, std::function<void(T)> setter, T end,
                                               float duration) {
  if (!getter) throw ArgumentNullException("getter");
  if (!setter) throw ArgumentNullException("setter");
  if (!std::isfinite(duration) || duration < 0.0f) {
    throw ArgumentException(Format("[Tween] To(..., {0}): a duration is a finite number of seconds >= 0", duration));
  }
  auto tween = std::make_shared<Tweener>(Passkey{}, std::move(getter), std::move(setter), end, duration);
  Track(tween);
  return tween;
}

template <typename T>
Tweener<T>::Tweener(Passkey, std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
    : Tween(duration, Ease::OutQuad), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

template <typename T>
void Tweener<T>::DoStartup() {
  _start = _getter();
}

template <typename T>
bool Tweener<T>::DoGoto(double /*previous*/, double position, Callbacks /*callbacks*/) {
  const double duration = Duration();
  // A zero duration counts as finished and writes the end. Otherwise position 0.1 of 0.4 gives
  // 0.25, which is eased before it blends.
  const double ratio = duration > 0.0 ? position / duration : 1.0;
  // The ends are written as given, never interpolated, so a finished tween sits exactly on them.
  if (ratio >= 1.0) {
    _setter(_end);
  } else if (ratio <= 0.0) {
    _setter(_start);
  } else {
    _setter(Lerp(_start, _end, Evaluate(CurrentEase(), static_cast<float>(ratio))));
  }
  // The setter may have killed the tween; Go tests separately whether a nested call took over.
  return IsActive();
}

template <typename T>
void Tweener<T>::DoRewind() {
  _setter(_start);
}

template <typename T>
void Tweener<T>::DoRelease() {
  _getter = nullptr;
  _setter = nullptr;
}

// The member templates are defined in this file, so a further value type needs its own line here
// and a Lerp overload above.
template class Tweener<float>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Color>;

}  // namespace platform::tween
