#include "platform/tween/random_source.h"

#include <cmath>

namespace platform::tween {

RandomSource& RandomSource::Shared() {
  static RandomSource shared;
  return shared;
}

float RandomSource::Range(float min, float max) {
  if (!(max > min)) return min;
  // Drawn by hand rather than with a distribution object, whose results differ between standard
  // libraries; the same seed must give the same effect everywhere.
  const double unit = static_cast<double>(_engine() >> 11) * 0x1.0p-53;
  const float value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
  return value < max ? value : std::nextafter(max, min);
}

int RandomSource::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw = _engine();
  while (draw >= limit) draw = _engine();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

}  // namespace platform::tween
