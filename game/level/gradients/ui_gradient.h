#pragma once
// UIGradient: a canvas graphic that fills its rectangle with a linear gradient, the picture of a
// gradient canvas.
//
//   auto& g = node.AddComponent<UIGradient>();      // node has a RectTransform
//   g.SetGradient(config.Gradient);
//   g.SetDirection(UIGradientDirection::Vertical);   // time 0 at the top
//   g.SetIntensity(1.0f);                           // 0: the graphic's own colour, 1: the gradient
//
// The rectangle is cut into strips at every key time, each end coloured lerp(colour, gradient(t) *
// colour, intensity) and linear between, which is exact for Blend keys; Fixed gradients draw each
// strip in the one colour of its key, with the groups' alpha. Horizontal runs from left (time 0) to
// right. The renderer fills it as a colour ramp (color_ramp.h).
#include <vector>

#include "platform/gui/graphic.h"
#include "platform/render/gradient.h"

namespace game {

enum class UIGradientDirection { Vertical, Horizontal };

class UIGradient : public platform::gui::Graphic {
 public:
  const platform::render::Gradient& Gradient() const { return _gradient; }
  void SetGradient(const platform::render::Gradient& gradient) { _gradient = gradient; }
  UIGradientDirection Direction() const { return _direction; }
  void SetDirection(UIGradientDirection direction) { _direction = direction; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity);  // clamped to [0, 1]

  // The colour drawn at gradient time t, before the groups' alpha.
  platform::Color ColorAt(float t) const;
  // The strip edges: 0, every key time inside (0, 1), and 1, ascending without repeats.
  std::vector<float> StripTimes() const;

  void Draw(const platform::gui::GraphicDrawContext& context) override;

 private:
  platform::render::Gradient _gradient;
  UIGradientDirection _direction = UIGradientDirection::Vertical;
  float _intensity = 1.0f;
};

}  // namespace game
