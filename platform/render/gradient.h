#pragma once
// Gradient: a colour ramp over time 0..1 made of at most 8 colour keys and 8 alpha keys.
//
//   Gradient g;
//   g.SetKeys({{Color(1, 0, 0), 0.0f}, {Color(0, 0, 1), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
//   Color half = g.Evaluate(0.5f);          // (0.5, 0, 0.5, 0.5)
//   g.SetMode(GradientMode::Fixed);         // steps: the first key whose time >= t
//
// Colour and alpha are evaluated apart, each from its own keys, in the stored (sRGB) values. Keys are
// kept sorted by time (keys of equal time keep the order they were given in). A new gradient is white
// and opaque (keys at 0 and 1); an empty key list evaluates to white, or to alpha 1. More than 8 keys of
// one kind is a programming error. A plain value type: copy it freely.
#include <span>
#include <vector>

#include "platform/base/color.h"

namespace platform::render {

enum class GradientMode {
  Blend = 0,  // piecewise linear between neighbours, clamped to the end keys
  Fixed = 1,  // the first key whose time >= t; past the last key, the last key
};

struct GradientColorKey {
  Color color;
  float time = 0.0f;
  bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
  bool operator==(const GradientAlphaKey&) const = default;
};

class Gradient {
 public:
  static constexpr size_t MaxKeys = 8;

  Gradient();

  // Throws ArgumentException when either list holds more than MaxKeys keys.
  void SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys);
  void SetKeys(std::initializer_list<GradientColorKey> colorKeys, std::initializer_list<GradientAlphaKey> alphaKeys) {
    SetKeys(std::span<const GradientColorKey>(colorKeys.begin(), colorKeys.size()),
            std::span<const GradientAlphaKey>(alphaKeys.begin(), alphaKeys.size()));
  }

  const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
  GradientMode Mode() const { return _mode; }
  void SetMode(GradientMode mode) { _mode = mode; }

  // Colour from the colour keys with the alpha from the alpha keys.
  Color Evaluate(float time) const;
  // The colour keys alone; the result's alpha is 1.
  Color EvaluateColor(float time) const;
  float EvaluateAlpha(float time) const;

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientColorKey> _colorKeys;
  std::vector<GradientAlphaKey> _alphaKeys;
  GradientMode _mode = GradientMode::Blend;
};

}  // namespace platform::render
