/*
 * Turns a gradient into colour stops and fills the graphic's rectangle with them. Draw takes the
 * strip edges from StripTimes, colours both ends of each strip through ColorAt and hands all stops
 * to the renderer in one call.
 */
#include "game/level/gradients/ui_gradient.h"

#include <algorithm>

#include "platform/render/renderer.h"

namespace game {

void UIGradient::SetIntensity(float intensity) { _intensity = std::clamp(intensity, 0.0f, 1.0f); }

platform::Color UIGradient::ColorAt(float t) const {
  const platform::Color own = Color();
  // Intensity 0.25 lands a quarter of the way from the graphic's own colour to the gradient colour
  // multiplied by it.
  return platform::Color::Lerp(own, _gradient.Evaluate(t) * own, _intensity);
}

std::vector<float> UIGradient::StripTimes() const {
  // Seeding 0 and 1 guarantees two distinct times, so the size() - 1 in Draw cannot wrap. Keys at
  // 0.5, 0.5 and 1.2 give 0, 0.5, 1.
  std::vector<float> times{0.0f, 1.0f};
  for (const auto& key : _gradient.ColorKeys()) times.push_back(std::clamp(key.time, 0.0f, 1.0f));
  for (const auto& key : _gradient.AlphaKeys()) times.push_back(std::clamp(key.time, 0.0f, 1.0f));
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times;
}

void UIGradient::Draw(const platform::gui::GraphicDrawContext& context) {
  const platform::Rect rect = DrawRect();
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  const std::vector<float> times = StripTimes();
  const bool fixed = _gradient.Mode() == platform::render::GradientMode::Fixed;

  std::vector<platform::render::RampStop> stops;
  stops.reserve((times.size() - 1) * 2);
  // Inner edges get two stops, which lets a Fixed gradient jump there.
  for (size_t i = 0; i + 1 < times.size(); ++i) {
    const float t0 = times[i];
    const float t1 = times[i + 1];
    // A Fixed gradient steps at key times: the whole strip takes the key that ends it.
    stops.push_back({t0, context.Tint(ColorAt(fixed ? t1 : t0))});
    stops.push_back({t1, context.Tint(ColorAt(t1))});
  }
  const auto axis = _direction == UIGradientDirection::Vertical ? platform::render::RampAxis::Vertical
                                                                : platform::render::RampAxis::Horizontal;
  context.renderer.FillRamp(context.toScreen, rect, stops, axis);
}

}  // namespace game
