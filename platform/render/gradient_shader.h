#pragma once
// The CPU compositor "Shaders/GradientShader": a pure function from a picture and a gradient
// material's properties to a new RGBA picture, so the hardware and the software renderer show the
// same thing.
//
//   GradientMaterial m;                        // written by the gradient component
//   m.SetInt("_GradientMode", static_cast<int>(GradientModeEnum::Circle));
//   m.SetFloat("_IntensityGradient", 1.0f);
//   SurfacePtr baked = ComposeGradient(*picture, m);
//
// Per pixel, uv runs over [0, 1]² with the origin at the bottom left, sampled at pixel centres (the
// top row of a surface is v near 1). With c = uv − 0.5 and r = c turned by "_AngleGradient" (radians):
//   t = Line: r.x + 0.5 | Circle: 2·|r| | Cross: 2·min(|r.x|, |r.y|) | Rectangle: 2·max(|r.x|, |r.y|)
//       | Rhombus: |r.x| + |r.y|;   t = clamp01(t);   "_ReflectGradient" ≠ 0: t = 1 − |2t − 1|
//   g = the gradient (Blend) of "_GradientColor{j}"/"_GradientColorTime{j}" ("_CountColors") and
//       "_GradientAlpha{j}"/"_GradientAlphaTime{j}" ("_CountAlpha") at t
//   base = picture · "_Color";  k = g.a · "_IntensityGradient"
//   Addition: rgb = clamp01(base.rgb + g.rgb · k)   Multiplication: rgb = base.rgb · lerp(1, g.rgb, k)
//   alpha = base.a
// An unknown "_GradientMode" or "_GradientBlendMode" is bad data: logged, and drawn as Line or
// Addition. Key counts are clamped to 0..8.
#include <string_view>

#include "platform/render/gradient.h"
#include "platform/render/gradient_material.h"
#include "platform/render/surface.h"

struct SDL_Surface;

namespace platform::render {

inline constexpr std::string_view GradientShaderName = "Shaders/GradientShader";

enum class GradientModeEnum { Line = 0, Circle = 1, Cross = 2, Rectangle = 3, Rhombus = 4 };
enum class GradientBlendModeEnum { Addition = 0, Multiplication = 1 };

// The gradient the material's key properties describe, keys sorted by time, Blend mode.
Gradient GradientFromMaterial(const GradientMaterial& material);

// The gradient time t at one uv point, reflect included.
float GradientShaderTime(GradientModeEnum mode, float angle, bool reflect, float u, float v);

// A new picture of the source's size; null only when SDL cannot make a surface (logged).
SurfacePtr ComposeGradient(const SDL_Surface& source, const GradientMaterial& material);

}  // namespace platform::render
