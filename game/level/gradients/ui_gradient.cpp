/*
 * Draws a linear gradient as a row of coloured quads. StripTimes cuts the range 0 to 1 at the
 * keys, ColorAt gives the colour at each cut, and Draw maps the cuts onto the rectangle and sends
 * all the quads in one call.
 */
#include "game/level/gradients/ui_gradient.h"

#include <algorithm>

#include "platform/render/renderer.h"

namespace game {

void UIGradient::SetIntensity(float intensity) { _intensity = std::clamp(intensity, 0.0f, 1.0f); }

platform::Color UIGradient::ColorAt(float t) const {
  const platform::Color own = Color();
  return platform::Color::Lerp(own, _gradient.Evaluate(t) * own, _intensity);
}

// Starting with 0 and 1 guarantees at least one strip even without keys. Key times are clamped, so
// one outside the range falls on an end and is removed as a repeat: keys at 0, 0.3 and 1 give 0,
// 0.3, 1.
std::vector<float> UIGradient::StripTimes() const {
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

  // A point of the rectangle at gradient time t, on the side s (0 or 1) across the gradient.
  auto at = [&](float t, float s) -> platform::Vector2 {
    // Vertical time is turned round because larger y is higher here: with y 0 and height 100, time
    // 0 lands at 100 and time 1 at 0.
    if (_direction == UIGradientDirection::Vertical) return {rect.x + s * rect.width, rect.y + rect.height * (1.0f - t)};
    return {rect.x + rect.width * t, rect.y + s * rect.height};
  };
  std::vector<platform::render::Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve((times.size() - 1) * 4);
  for (size_t i = 0; i + 1 < times.size(); ++i) {
    const float t0 = times[i];
    const float t1 = times[i + 1];
    // A Fixed gradient steps at key times: the whole strip takes the key that ends it.
    const platform::Color c0 = context.Tint(ColorAt(fixed ? t1 : t0));
    const platform::Color c1 = context.Tint(ColorAt(t1));
    // Strips share no vertices, so two neighbours can have different colours along their common
    // edge, as Fixed mode needs.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({context.toScreen.Apply(at(t0, 0.0f)), c0, {}});
    vertices.push_back({context.toScreen.Apply(at(t0, 1.0f)), c0, {}});
    vertices.push_back({context.toScreen.Apply(at(t1, 1.0f)), c1, {}});
    vertices.push_back({context.toScreen.Apply(at(t1, 0.0f)), c1, {}});
    // Two triangles per quad; the second strip has base 4 and adds 4, 5, 6 and 4, 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  }
  context.renderer.DrawGeometry(nullptr, vertices, indices);
}

}  // namespace game
