#pragma once
// Colour ramps: colours that change along one axis of a rectangle, the picture of a UI gradient.
// Renderer::FillRamp draws one; on an axis-aligned rectangle it fills each screen row (or column)
// in its own colour, which SDL's software renderer does as fast as a plain fill, where coloured
// triangles would be interpolated pixel by pixel.
//
//   const RampStop stops[] = {{0.0f, Color(1, 0, 0)}, {1.0f, Color(0, 0, 1)}};
//   renderer.FillRamp(toScreen, rect, stops, RampAxis::Vertical);   // red at the top, blue below
//
// Colours are linear in t between neighbouring stops (two stops at one t make a step) and take the
// end stops' colours outside them. Vertical: t = 0 at the rectangle's top (its largest local y);
// Horizontal: t = 0 at its left (smallest local x).
#include <span>

#include "platform/base/color.h"

namespace platform::render {

struct RampStop {
  float time = 0.0f;
  Color color;
  bool operator==(const RampStop&) const = default;
};

enum class RampAxis { Vertical, Horizontal };

// The ramp's colour at t, with stops sorted by time; white for no stops.
Color RampColorAt(std::span<const RampStop> stops, float t);

}  // namespace platform::render
