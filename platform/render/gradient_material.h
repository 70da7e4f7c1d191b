#pragma once
// GradientMaterial: the property bag a renderer's gradient material holds, written by the gradient
// component and read by the CPU compositor "Shaders/GradientShader" (gradient_shader.h).
//
//   GradientMaterial m;
//   m.SetMainTexture("sprites/star", starSurface);        // the picture the gradient tints
//   m.SetInt("_GradientMode", 1);                         // Circle
//   m.SetFloat("_IntensityGradient", 0.5f);
//   m.SetColor("_GradientColor0", Color(1, 0, 0));
//   uint64_t key = m.Hash();                              // the bake cache's key
//
// Reading a property that was never written gives 0 (a colour: transparent black), except "_Color",
// which reads white, as the shader's default tint. Floats, ints and colours are separate name spaces,
// as in a real material. Hash() covers every property and the main texture's key, so two bags with
// the same writes hash alike whatever the order of the writes. The main texture is shared with its
// owner (the content layer or a test); a different picture must come under a different key, since the
// key, not the pixels, enters the hash.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/color.h"

struct SDL_Surface;

namespace platform::render {

class GradientMaterial {
 public:
  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetColor(std::string_view name, const Color& value);
  void SetMainTexture(std::string key, std::shared_ptr<SDL_Surface> surface);

  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }
  bool HasInt(std::string_view name) const { return _ints.find(name) != _ints.end(); }
  bool HasColor(std::string_view name) const { return _colors.find(name) != _colors.end(); }

  const std::string& MainTextureKey() const { return _mainTextureKey; }
  // Null until a main texture is set.
  const SDL_Surface* MainTexture() const { return _mainTexture.get(); }

  uint64_t Hash() const;

 private:
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, int, std::less<>> _ints;
  std::map<std::string, Color, std::less<>> _colors;
  std::string _mainTextureKey;
  std::shared_ptr<SDL_Surface> _mainTexture;
};

}  // namespace platform::render
