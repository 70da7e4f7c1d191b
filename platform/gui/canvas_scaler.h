#pragma once
// CanvasScaler: how many pixels one canvas unit covers, from a 1080 x 1920 reference and a
// width-or-height match m (0: follow the width, 1: follow the height).
//
//   auto& scaler = canvasObject.AddComponent<CanvasScaler>();
//   scaler.SetMatchWidthOrHeight(0.5f);
//   float q = scaler.ScaleFactor({1080, 2400});     // the canvas is then Sw/q x Sh/q units
//
// q = exp((1 - m) * ln(Sw / Rw) + m * ln(Sh / Rh)). It sits on the canvas's node; a canvas without
// one uses q = 1. A new match lays its active canvas out at once, so positions read right after
// SetMatchWidthOrHeight are current; other changes take effect at the next layout or on-demand read.
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace platform::gui {

class CanvasScaler : public scene::Component {
 public:
  static constexpr Vector2 kDefaultReference{1080.0f, 1920.0f};

  static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);

  Vector2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(Vector2 reference);  // ArgumentException for a non-positive side
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match);  // clamped to [0, 1]; relays out its canvas

  float ScaleFactor(Vector2 screen) const { return ScaleFactorFor(screen, _reference, _match); }

 private:
  Vector2 _reference = kDefaultReference;
  float _match = 0.0f;
};

}  // namespace platform::gui
