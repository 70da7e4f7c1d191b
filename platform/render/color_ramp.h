#pragma once
// ColorRamp: a strip texture of colours that change along one axis, so a gradient the size of the
// screen draws as one stretched copy rather than as coloured triangles, which SDL's software
// renderer fills pixel by pixel.
//
//   const RampStop stops[] = {{0.0f, Color(1, 0, 0)}, {1.0f, Color(0, 0, 1)}};
//   ColorRamp ramp;                                           // kept by the graphic that draws it
//   if (const auto& strip = ramp.Get(renderer, stops, RampAxis::Vertical))
//     renderer.DrawTexture(*strip, toScreen, rect, Color::White().WithAlpha(groupAlpha));
//
// Colours are linear in t between neighbouring stops (two stops at one t make a step) and take the
// end stops' colours outside them. Vertical: t = 0 on the top row; Horizontal: t = 0 in the left
// column. The strip is kTexels long and one texel across; Get makes it again only when the stops or
// the axis change or its renderer is another one (counted as a gradient bake). Main thread only.
#include <memory>
#include <span>
#include <vector>

#include "platform/base/color.h"

namespace platform::render {

class Renderer;
class Texture;

struct RampStop {
  float time = 0.0f;
  Color color;
  bool operator==(const RampStop&) const = default;
};

enum class RampAxis { Vertical, Horizontal };

// The ramp's colour at t, with stops sorted by time; white for no stops.
Color RampColorAt(std::span<const RampStop> stops, float t);

class ColorRamp {
 public:
  static constexpr int kTexels = 1024;

  // Null when SDL cannot make the texture (logged).
  const std::shared_ptr<Texture>& Get(Renderer& renderer, std::span<const RampStop> stops, RampAxis axis);

 private:
  std::vector<RampStop> _stops;
  RampAxis _axis = RampAxis::Vertical;
  std::shared_ptr<Texture> _texture;
};

}  // namespace platform::render
