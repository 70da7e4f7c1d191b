/*
 * Bakes a gradient into a new copy of a picture on the CPU. ComposeGradient converts the source to
 * RGBA bytes and reads the material once, before the pixel loop. Each pixel's position then
 * becomes a gradient time, the gradient is evaluated there, and the colour is blended into the
 * tinted picture. Property values that serve as counts or enums are brought into range first.
 */
#include "platform/render/gradient_shader.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/log.h"
#include "platform/base/format.h"
#include "platform/render/raster_count.h"

namespace platform::render {

namespace {

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

int KeyCount(const GradientMaterial& material, std::string_view name) {
  // Counts arrive as floats; truncation matches how a shader loop bound reads them.
  const float count = material.GetFloat(name);
  // Written as a negated test so that NaN also yields 0; converting NaN to int would be undefined.
  if (!(count > 0.0f)) return 0;
  // Clamping before the cast keeps a huge float from overflowing int, and the result never exceeds
  // what SetKeys accepts: 2.9 gives 2, 12 gives 8.
  return static_cast<int>(std::min(count, static_cast<float>(Gradient::MaxKeys)));
}

GradientModeEnum ReadMode(const GradientMaterial& material) {
  const int mode = material.GetInt("_GradientMode");
  if (mode < 0 || mode > static_cast<int>(GradientModeEnum::Rhombus)) {
    Log::Warning(Format("[GradientShader] unknown gradient mode {0}, drawn as Line", mode));
    return GradientModeEnum::Line;
  }
  return static_cast<GradientModeEnum>(mode);
}

GradientBlendModeEnum ReadBlend(const GradientMaterial& material) {
  const int blend = material.GetInt("_GradientBlendMode");
  if (blend < 0 || blend > static_cast<int>(GradientBlendModeEnum::Multiplication)) {
    Log::Warning(Format("[GradientShader] unknown gradient blend mode {0}, drawn as Addition", blend));
    return GradientBlendModeEnum::Addition;
  }
  return static_cast<GradientBlendModeEnum>(blend);
}

}  // namespace

Gradient GradientFromMaterial(const GradientMaterial& material) {
  std::vector<GradientColorKey> colors;
  // A key that is counted but was never written reads as transparent black at time 0 and still
  // takes part in the ramp.
  for (int j = 0, n = KeyCount(material, "_CountColors"); j < n; ++j) {
    const std::string index = std::to_string(j);
    colors.push_back({material.GetColor("_GradientColor" + index), material.GetFloat("_GradientColorTime" + index)});
  }
  std::vector<GradientAlphaKey> alphas;
  for (int j = 0, n = KeyCount(material, "_CountAlpha"); j < n; ++j) {
    const std::string index = std::to_string(j);
    alphas.push_back({material.GetFloat("_GradientAlpha" + index), material.GetFloat("_GradientAlphaTime" + index)});
  }
  Gradient gradient;
  gradient.SetKeys(colors, alphas);
  return gradient;
}

float GradientShaderTime(GradientModeEnum mode, float angle, bool reflect, float u, float v) {
  const float cx = u - 0.5f;
  const float cy = v - 0.5f;
  const float cs = std::cos(angle);
  const float sn = std::sin(angle);
  // The turn is about the picture's centre. At a quarter turn rx becomes -cy, so Line gives t = 1
  // - v, running from 0 at the top to 1 at the bottom.
  const float rx = cx * cs - cy * sn;
  const float ry = cx * sn + cy * cs;
  float t = 0.0f;
  switch (mode) {
    case GradientModeEnum::Line: t = rx + 0.5f; break;
    case GradientModeEnum::Circle: t = 2.0f * std::sqrt(rx * rx + ry * ry); break;
    case GradientModeEnum::Cross: t = 2.0f * std::min(std::fabs(rx), std::fabs(ry)); break;
    case GradientModeEnum::Rectangle: t = 2.0f * std::max(std::fabs(rx), std::fabs(ry)); break;
    case GradientModeEnum::Rhombus: t = std::fabs(rx) + std::fabs(ry); break;
  }
  // Must come before the fold: a Circle corner reaches about 1.41, which reflection would
  // otherwise turn negative. Reflected, 0.25 becomes 0.5, 0.5 becomes 1 and 1 becomes 0.
  t = Clamp01(t);
  if (reflect) t = 1.0f - std::fabs(2.0f * t - 1.0f);
  return t;
}

SurfacePtr ComposeGradient(const SDL_Surface& source, const GradientMaterial& material) {
  // Counted before the conversion, so a bake that fails below is counted too.
  RasterCount::Add(RasterKind::GradientBake);
  // SDL takes a non-const pointer but only reads the source while converting it.
  SurfacePtr input(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&source), SDL_PIXELFORMAT_RGBA32, 0));
  if (!input) {
    Log::Error(Format("[GradientShader] cannot read the picture: {0}", SDL_GetError()));
    return nullptr;
  }
  SurfacePtr output = CreateRgbaSurface(input->w, input->h);
  if (!output) return nullptr;

  const Gradient gradient = GradientFromMaterial(material);
  const GradientModeEnum mode = ReadMode(material);
  const GradientBlendModeEnum blend = ReadBlend(material);
  const bool reflect = material.GetInt("_ReflectGradient") != 0;
  const float angle = material.GetFloat("_AngleGradient");
  const float intensity = material.GetFloat("_IntensityGradient");
  const Color tint = material.GetColor("_Color");

  const int w = input->w;
  const int h = input->h;
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
    const auto* in = static_cast<const uint8_t*>(input->pixels) + y * input->pitch;
    auto* out = static_cast<uint8_t*>(output->pixels) + y * output->pitch;
    // Row 0 is the top of the surface, so v is flipped; with h = 4 it samples v = 0.875.
    const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
    for (int x = 0; x < w; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
      const uint8_t* p = in + x * 4;
      const Color base = Color::FromBytes(p[0], p[1], p[2], p[3]) * tint;
      const Color g = gradient.Evaluate(GradientShaderTime(mode, angle, reflect, u, v));
      // The gradient's alpha only weights its strength; the output alpha comes from the tinted
      // picture, so transparent pixels stay transparent.
      const float k = g.a * intensity;
      Color result;
      if (blend == GradientBlendModeEnum::Multiplication) {
        // At k = 0 the factor is 1 and the picture is unchanged; base 0.8, g 0.5 and k 0.5 give
        // 0.8 * 0.75 = 0.6.
        result = Color(base.r * (1.0f + (g.r - 1.0f) * k), base.g * (1.0f + (g.g - 1.0f) * k),
                       base.b * (1.0f + (g.b - 1.0f) * k), base.a);
      } else {
        result = Color(Clamp01(base.r + g.r * k), Clamp01(base.g + g.g * k), Clamp01(base.b + g.b * k), base.a);
      }
      uint8_t* q = out + x * 4;
      q[0] = result.R8();
      q[1] = result.G8();
      q[2] = result.B8();
      q[3] = result.A8();
    }
  }
  return output;
}

}  // namespace platform::render
