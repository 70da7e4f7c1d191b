#include "platform/render/gradient_shader.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/app/log.h"
#include "render_test_support.h"

namespace platform::render {
namespace {

using render_test::Rgba;
using Grid = std::array<std::array<uint8_t, 4>, 4>;  // [row from the top][column]

std::shared_ptr<SDL_Surface> Filled(int w, int h, Rgba fill) {
  std::shared_ptr<SDL_Surface> s(CreateRgbaSurface(w, h).release(), SurfaceDeleter());
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      uint8_t* p = row + x * 4;
      p[0] = fill.r;
      p[1] = fill.g;
      p[2] = fill.b;
      p[3] = fill.a;
    }
  }
  return s;
}

Rgba At(const SDL_Surface& s, int x, int y) {
  const uint8_t* p = static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// The gradient keys as the gradient component writes them.
void WriteKeys(GradientMaterial& m, const std::vector<GradientColorKey>& colours,
               const std::vector<GradientAlphaKey>& alphas) {
  for (size_t j = 0; j < colours.size(); ++j) {
    m.SetColor("_GradientColor" + std::to_string(j), colours[j].color);
    m.SetFloat("_GradientColorTime" + std::to_string(j), colours[j].time);
  }
  m.SetFloat("_CountColors", static_cast<float>(colours.size()));
  for (size_t j = 0; j < alphas.size(); ++j) {
    m.SetFloat("_GradientAlpha" + std::to_string(j), alphas[j].alpha);
    m.SetFloat("_GradientAlphaTime" + std::to_string(j), alphas[j].time);
  }
  m.SetFloat("_CountAlpha", static_cast<float>(alphas.size()));
}

// Black to white at full intensity over an opaque black picture, added: each pixel's grey level is
// round(255 · t), so the picture shows the gradient time itself.
GradientMaterial TimeProbe(GradientModeEnum mode, float angle = 0.0f, bool reflect = false) {
  GradientMaterial m;
  WriteKeys(m, {{Color::Black(), 0.0f}, {Color::White(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  m.SetInt("_GradientMode", static_cast<int>(mode));
  m.SetInt("_GradientBlendMode", static_cast<int>(GradientBlendModeEnum::Addition));
  m.SetInt("_ReflectGradient", reflect ? 1 : 0);
  m.SetFloat("_AngleGradient", angle);
  m.SetFloat("_IntensityGradient", 1.0f);
  return m;
}

// Pixel centres of a 4-pixel side sit at 0.125, 0.375, 0.625, 0.875 in uv, so c = uv − 0.5 takes
// ±0.125 and ±0.375; v runs upwards, so the top row has v = 0.875.
struct ModeCase {
  const char* name;
  GradientModeEnum mode;
  float angle;
  bool reflect;
  Grid expected;
};

class GradientShaderModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(GradientShaderModeTest, BakesTheGradientTimeOfEveryPixel) {
  const ModeCase& c = GetParam();
  const auto source = Filled(4, 4, {0, 0, 0, 255});
  SurfacePtr baked = ComposeGradient(*source, TimeProbe(c.mode, c.angle, c.reflect));
  ASSERT_NE(baked, nullptr);
  ASSERT_EQ(baked->w, 4);
  ASSERT_EQ(baked->h, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const uint8_t grey = c.expected[y][x];
      EXPECT_EQ(At(*baked, x, y), (Rgba{grey, grey, grey, 255})) << "pixel " << x << "," << y;
    }
  }
}

// Grey levels: t 0.125 → 32, 0.25 → 64, 0.353553 → 90, 0.375 → 96, 0.5 → 128, 0.625 → 159,
// 0.75 → 191, 0.790569 → 202, 0.875 → 223, 1 → 255.
const ModeCase kModeCases[] = {
    // Line: t = r.x + 0.5, so t = u along each row.
    {"Line", GradientModeEnum::Line, 0.0f, false,
     {{{32, 96, 159, 223}, {32, 96, 159, 223}, {32, 96, 159, 223}, {32, 96, 159, 223}}}},
    // A quarter turn: r.x = −c.y, so t = 1 − v, dark at the top.
    {"LineTurned", GradientModeEnum::Line, 1.5707964f, false,
     {{{32, 32, 32, 32}, {96, 96, 96, 96}, {159, 159, 159, 159}, {223, 223, 223, 223}}}},
    // Reflect: t' = 1 − |2t − 1| folds the ramp back at its middle.
    {"LineReflected", GradientModeEnum::Line, 0.0f, true,
     {{{64, 191, 191, 64}, {64, 191, 191, 64}, {64, 191, 191, 64}, {64, 191, 191, 64}}}},
    // Circle: t = 2|c|; corners 2·0.530 clamp to 1, edges 2·0.395, the centre 2·0.177.
    {"Circle", GradientModeEnum::Circle, 0.0f, false,
     {{{255, 202, 202, 255}, {202, 90, 90, 202}, {202, 90, 90, 202}, {255, 202, 202, 255}}}},
    // Circle ignores the angle.
    {"CircleTurned", GradientModeEnum::Circle, 0.7f, false,
     {{{255, 202, 202, 255}, {202, 90, 90, 202}, {202, 90, 90, 202}, {255, 202, 202, 255}}}},
    // Cross: t = 2·min(|c.x|, |c.y|); only the corners reach 0.75.
    {"Cross", GradientModeEnum::Cross, 0.0f, false,
     {{{191, 64, 64, 191}, {64, 64, 64, 64}, {64, 64, 64, 64}, {191, 64, 64, 191}}}},
    // Rectangle: t = 2·max(|c.x|, |c.y|); the outer ring 0.75, the inner four 0.25.
    {"Rectangle", GradientModeEnum::Rectangle, 0.0f, false,
     {{{191, 191, 191, 191}, {191, 64, 64, 191}, {191, 64, 64, 191}, {191, 191, 191, 191}}}},
    // Rhombus: t = |c.x| + |c.y|: corners 0.75, edges 0.5, centre 0.25.
    {"Rhombus", GradientModeEnum::Rhombus, 0.0f, false,
     {{{191, 128, 128, 191}, {128, 64, 64, 128}, {128, 64, 64, 128}, {191, 128, 128, 191}}}},
    // Rhombus reflected: 0.75 → 0.5, 0.5 → 1, 0.25 → 0.5.
    {"RhombusReflected", GradientModeEnum::Rhombus, 0.0f, true,
     {{{128, 255, 255, 128}, {255, 128, 128, 255}, {255, 128, 128, 255}, {128, 255, 255, 128}}}},
};

INSTANTIATE_TEST_SUITE_P(Modes, GradientShaderModeTest, ::testing::ValuesIn(kModeCases),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

struct BlendCase {
  const char* name;
  GradientBlendModeEnum blend;
  Rgba picture;
  Color tint;
  Color gradientColour;
  float gradientAlpha;
  float intensity;
  Rgba expected;
};

class GradientShaderBlendTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(GradientShaderBlendTest, MixesThePictureWithTheGradient) {
  const BlendCase& c = GetParam();
  GradientMaterial m;
  WriteKeys(m, {{c.gradientColour, 0.0f}}, {{c.gradientAlpha, 0.0f}});
  m.SetInt("_GradientBlendMode", static_cast<int>(c.blend));
  m.SetFloat("_IntensityGradient", c.intensity);
  m.SetColor("_Color", c.tint);
  const auto source = Filled(4, 4, c.picture);
  SurfacePtr baked = ComposeGradient(*source, m);
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(At(*baked, 0, 0), c.expected);
  EXPECT_EQ(At(*baked, 3, 2), c.expected);
}

// Picture (40, 100, 200, 128) is (0.157, 0.392, 0.784, 0.502); the gradient (1, 0.5, 0.2) at alpha
// 0.8 and intensity 0.5 gives k = 0.4.
const BlendCase kBlendCases[] = {
    // 40 + 0.4·255, 100 + 0.2·255, 200 + 0.08·255; alpha stays the picture's.
    {"Addition", GradientBlendModeEnum::Addition, {40, 100, 200, 128}, Color::White(), Color(1, 0.5f, 0.2f), 0.8f,
     0.5f, {142, 151, 220, 128}},
    // Intensity above 1 adds more, and the sum is clamped at 1.
    {"AdditionClamps", GradientBlendModeEnum::Addition, {200, 0, 0, 255}, Color::White(), Color(1, 0.1f, 0.2f), 1.0f,
     2.0f, {255, 51, 102, 255}},
    // Factors lerp(1, g, k): 1, 0.8, 0.68.
    {"Multiplication", GradientBlendModeEnum::Multiplication, {40, 100, 200, 128}, Color::White(),
     Color(1, 0.5f, 0.2f), 0.8f, 0.5f, {40, 80, 136, 128}},
    // Full strength multiplies by the gradient colour itself.
    {"MultiplicationFull", GradientBlendModeEnum::Multiplication, {200, 100, 50, 255}, Color::White(),
     Color(0.5f, 1, 0), 1.0f, 1.0f, {100, 100, 0, 255}},
    // A transparent gradient key has no effect whatever the intensity.
    {"TransparentGradient", GradientBlendModeEnum::Addition, {40, 100, 200, 128}, Color::White(), Color(1, 1, 1), 0.0f,
     1.0f, {40, 100, 200, 128}},
    // The tint multiplies the picture, alpha included, before the gradient.
    {"TintOnly", GradientBlendModeEnum::Addition, {255, 255, 255, 255}, Color::FromBytes(100, 200, 50, 60),
     Color(1, 1, 1), 1.0f, 0.0f, {100, 200, 50, 60}},
};

INSTANTIATE_TEST_SUITE_P(Blends, GradientShaderBlendTest, ::testing::ValuesIn(kBlendCases),
                         [](const ::testing::TestParamInfo<BlendCase>& info) { return info.param.name; });

TEST(GradientShaderTest, KeysAreReadUpToTheirCountsAndSortedByTime) {
  GradientMaterial m;
  WriteKeys(m, {{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.0f}, {Color(0, 1, 0), 0.5f}}, {{0.5f, 0.0f}, {1.0f, 1.0f}});
  m.SetColor("_GradientColor3", Color(1, 1, 1));  // beyond the count: ignored
  m.SetFloat("_GradientColorTime3", 0.25f);
  const Gradient g = GradientFromMaterial(m);
  ASSERT_EQ(g.ColorKeys().size(), 3u);
  EXPECT_EQ(g.ColorKeys()[0].color, Color(1, 0, 0));
  EXPECT_EQ(g.ColorKeys()[2].color, Color(0, 0, 1));
  ASSERT_EQ(g.AlphaKeys().size(), 2u);
  EXPECT_EQ(g.Mode(), GradientMode::Blend);
  EXPECT_FLOAT_EQ(g.Evaluate(0.25f).r, 0.5f);
  EXPECT_FLOAT_EQ(g.Evaluate(0.25f).a, 0.625f);
}

TEST(GradientShaderTest, KeyCountsAreClampedToTheGradientsLimits) {
  GradientMaterial m;
  m.SetFloat("_CountColors", 20.0f);
  m.SetFloat("_CountAlpha", -3.0f);
  const Gradient g = GradientFromMaterial(m);
  EXPECT_EQ(g.ColorKeys().size(), 8u);
  EXPECT_TRUE(g.AlphaKeys().empty());
}

TEST(GradientShaderTest, UnknownModesAreLoggedAndDrawnAsLineAddition) {
  LogCapture log;
  GradientMaterial m = TimeProbe(GradientModeEnum::Line);
  m.SetInt("_GradientMode", 9);
  m.SetInt("_GradientBlendMode", 5);
  const auto source = Filled(4, 4, {0, 0, 0, 255});
  SurfacePtr baked = ComposeGradient(*source, m);
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(At(*baked, 0, 0), (Rgba{32, 32, 32, 255}));
  EXPECT_EQ(At(*baked, 3, 0), (Rgba{223, 223, 223, 255}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[GradientShader] unknown gradient mode 9, drawn as Line"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[GradientShader] unknown gradient blend mode 5, drawn as Addition"));
}

TEST(GradientShaderTest, APictureOfAnotherFormatIsReadAsRgbaAndKeepsItsSize) {
  SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(raw, nullptr);
  SDL_FillRect(raw, nullptr, SDL_MapRGBA(raw->format, 10, 20, 30, 40));
  SurfacePtr source(raw);
  GradientMaterial m;  // intensity 0: the picture comes through unchanged
  SurfacePtr baked = ComposeGradient(*source, m);
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(baked->w, 3);
  EXPECT_EQ(baked->h, 2);
  EXPECT_EQ(baked->format->format, static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA32));
  EXPECT_EQ(At(*baked, 2, 1), (Rgba{10, 20, 30, 40}));
}

}  // namespace
}  // namespace platform::render
