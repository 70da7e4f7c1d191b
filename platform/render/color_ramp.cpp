/*
 * Looks up a ramp's colour by scanning its sorted stops in order.
 */
#include "platform/render/color_ramp.h"

namespace platform::render {

Color RampColorAt(std::span<const RampStop> stops, float t) {
  if (stops.empty()) return Color::White();
  if (t <= stops.front().time) return stops.front().color;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    const RampStop& from = stops[i];
    const RampStop& to = stops[i + 1];
    // Zero-width spans would divide by zero; with stops at 0, 0.5, 0.5, t = 0.5 takes the earlier
    // 0.5 stop.
    if (t > to.time || to.time <= from.time) continue;
    return Color::Lerp(from.color, to.color, (t - from.time) / (to.time - from.time));
  }
  return stops.back().color;
}

}  // namespace platform::render
