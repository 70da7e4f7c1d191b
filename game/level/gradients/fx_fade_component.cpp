/*
 * Scales each image's full alpha by a piecewise linear curve, one step a frame. Fade writes an
 * alpha directly but does not stop a running Play, whose next step overwrites it.
 */
#include "game/level/gradients/fx_fade_component.h"

#include <algorithm>

#include "platform/app/time.h"
#include "platform/async/frame.h"

namespace game {

namespace {

void SetAlpha(platform::gui::Image& image, float alpha) {
  auto color = image.Color();
  color.a = alpha;
  image.SetColor(color);
}

}  // namespace

// Missing alphas become 1 and surplus ones are dropped, so Run can index both lists alike.
void FXFadeComponent::SetRenderers(std::vector<platform::gui::Image*> renderers, std::vector<float> alphas) {
  _renderers.clear();
  for (auto* image : renderers) _renderers.emplace_back(image);
  _alphas = std::move(alphas);
  _alphas.resize(_renderers.size(), 1.0f);
}

// With keys (0, 0), (0.5, 1), (1, 0), t = 0.75 gives 1 + (0 - 1) * 0.25 / 0.5 = 0.5. Times outside
// the keys take the nearest end's value.
float FXFadeComponent::Evaluate(float t) const {
  if (Curve.empty()) return 0.0f;
  if (t <= Curve.front().first) return Curve.front().second;
  for (size_t i = 1; i < Curve.size(); ++i) {
    const auto& [t1, v1] = Curve[i];
    if (t <= t1) {
      const auto& [t0, v0] = Curve[i - 1];
      return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
    }
  }
  return Curve.back().second;
}

platform::async::Task<void> FXFadeComponent::Play() { return Run(platform::Ref<FXFadeComponent>(this)); }

// Static with a weak handle, so the suspended coroutine never relies on a raw this.
platform::async::Task<void> FXFadeComponent::Run(platform::Ref<FXFadeComponent> self) {
  float t = 0.0f;
  // Checked every frame: the object may be destroyed between two steps.
  while (self && t < self->Duration) {
    const float value = self->Evaluate(std::clamp(t / self->Duration, 0.0f, 1.0f));
    for (size_t i = 0; i < self->_renderers.size(); ++i) {
      if (auto* image = self->_renderers[i].Get()) SetAlpha(*image, self->_alphas[i] * value);
    }
    t += platform::app::Time::DeltaTime();
    co_await platform::async::NextFrame();
  }
}

void FXFadeComponent::Fade(float alpha) {
  for (auto& image : _renderers) {
    if (image) SetAlpha(*image, alpha);
  }
}

}  // namespace game
