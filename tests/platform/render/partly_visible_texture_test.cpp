// A texture that reaches past the offscreen target is cut to the texels over it before SDL scales
// it; what shows must be what an uncut draw would show, mirrored or not, magnified or shrunk.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"
#include "render_test_support.h"

namespace platform::render {
namespace {

using render_test::Picture;
using render_test::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kBands[4] = {kRed, kGreen, kBlue, kWhite};

// Four equal bands red, green, blue, white: left to right, or top to bottom when `vertical`;
// `texelsPerBand` texels each.
std::shared_ptr<Texture> Bands(Renderer& renderer, bool vertical, int texelsPerBand) {
  const int length = 4 * texelsPerBand;
  SurfacePtr surface = CreateRgbaSurface(vertical ? 1 : length, vertical ? length : 1);
  for (int i = 0; i < length; ++i) {
    const Rgba c = kBands[i / texelsPerBand];
    auto* px = static_cast<uint8_t*>(surface->pixels) + (vertical ? i * surface->pitch : i * 4);
    px[0] = c.r;
    px[1] = c.g;
    px[2] = c.b;
    px[3] = c.a;
  }
  auto texture = Texture::FromSurface(renderer, surface.get());
  SDL_SetTextureScaleMode(texture->Native(), SDL_ScaleModeNearest);
  return texture;
}

struct Probe {
  int x, y;  // image pixels, top-left origin
  Rgba expected;
};

struct Case {
  std::string name;
  bool vertical;
  int texelsPerBand;
  Matrix2D toScreen;  // applied to the 40 x 40 rectangle about the origin
  std::vector<Probe> probes;
};

TEST(PartlyVisibleTexture, ShowsTheSamePixelsAsAnUncutDraw) {
  const Rect local(-20, -20, 40, 40);  // ten pixels per band
  const Case cases[] = {
      {"magnified, past the left edge", false, 1, Matrix2D::Translation({5, 15}),
       {{2, 10, kGreen}, {7, 10, kBlue}, {17, 10, kWhite}, {27, 10, kBlack}}},
      {"magnified, past the right edge", false, 1, Matrix2D::Translation({35, 15}),
       {{12, 10, kBlack}, {17, 10, kRed}, {27, 10, kGreen}, {37, 10, kBlue}}},
      {"magnified and mirrored, past the left edge", false, 1, Matrix2D::Translation({5, 15}) * Matrix2D::Scaling({-1, 1}),
       {{2, 10, kBlue}, {7, 10, kGreen}, {17, 10, kRed}, {27, 10, kBlack}}},
      {"shrunk, past the left edge", false, 100, Matrix2D::Translation({5, 15}),
       {{2, 10, kGreen}, {8, 10, kBlue}, {12, 10, kBlue}, {20, 10, kWhite}, {30, 10, kBlack}}},
      {"shrunk and mirrored, past both edges", false, 100, Matrix2D::Translation({30, 15}) * Matrix2D::Scaling({-2, 1}),
       {{2, 10, kWhite}, {8, 10, kWhite}, {12, 10, kBlue}, {28, 10, kBlue}, {32, 10, kGreen}, {38, 10, kGreen}}},
      // Screen y is up: the top band lands at the top, here above the target's top row.
      {"magnified, past the top", true, 1, Matrix2D::Translation({20, 25}),
       {{5, 2, kGreen}, {5, 7, kBlue}, {5, 17, kWhite}, {5, 27, kBlack}}},
      {"magnified and mirrored in y, past the bottom", true, 1, Matrix2D::Translation({20, 5}) * Matrix2D::Scaling({1, -1}),
       {{5, 2, kBlack}, {5, 12, kWhite}, {5, 22, kBlue}, {5, 27, kGreen}}},
  };
  for (const Case& c : cases) {
    auto renderer = Renderer::CreateOffscreen(40, 30);
    ASSERT_NE(renderer, nullptr);
    auto texture = Bands(*renderer, c.vertical, c.texelsPerBand);
    renderer->BeginFrame(Color::Black());
    renderer->DrawTexture(*texture, c.toScreen, local, Color::White());
    render_test::TempDir dir;
    ASSERT_TRUE(renderer->SaveScreenshot(dir / "shot.png"));
    const Picture shot(dir / "shot.png");
    for (const Probe& p : c.probes) {
      const Rgba got = shot.At(p.x, p.y);
      EXPECT_EQ(got, p.expected) << c.name << " at (" << p.x << ", " << p.y << "): " << int(got.r) << ","
                                 << int(got.g) << "," << int(got.b);
    }
  }
}

TEST(PartlyVisibleTexture, APictureFarLargerThanTheTargetDrawsOnlyItsVisibleTexels) {
  // Magnified a thousand times, the whole draw would be 40000 pixels wide; the target sees band 2.
  auto renderer = Renderer::CreateOffscreen(40, 30);
  ASSERT_NE(renderer, nullptr);
  auto texture = Bands(*renderer, false, 1);
  renderer->BeginFrame(Color::Black());
  renderer->DrawTexture(*texture, Matrix2D::Translation({20, 15}) * Matrix2D::Scaling({1000, 1}) *
                                      Matrix2D::Translation({-5, 0}),
                        Rect(-20, -20, 40, 40), Color::White());
  render_test::TempDir dir;
  ASSERT_TRUE(renderer->SaveScreenshot(dir / "shot.png"));
  const Picture shot(dir / "shot.png");
  EXPECT_EQ(shot.At(0, 10), kBlue);
  EXPECT_EQ(shot.At(39, 10), kBlue);
}

TEST(PartlyVisibleTexture, ALargeScaledDrawKeepsToTheClipRectangleAndItsTint) {
  // Large enough for the software renderer's two-pass stretch.
  auto renderer = Renderer::CreateOffscreen(200, 150);
  ASSERT_NE(renderer, nullptr);
  auto texture = Bands(*renderer, false, 1);
  renderer->BeginFrame(Color::Black());
  renderer->SetClipRect(Rect(0, 0, 100, 150));
  renderer->DrawTexture(*texture, Matrix2D::Translation({100, 75}), Rect(-100, -75, 200, 150), Color(1, 1, 1, 0.5f));
  renderer->SetClipRect(std::nullopt);
  render_test::TempDir dir;
  ASSERT_TRUE(renderer->SaveScreenshot(dir / "shot.png"));
  const Picture shot(dir / "shot.png");
  EXPECT_NEAR(shot.At(20, 75).r, 128, 2);  // red band at half alpha over black
  EXPECT_EQ(shot.At(20, 75).g, 0);
  EXPECT_NEAR(shot.At(70, 75).g, 128, 2);  // green band
  EXPECT_EQ(shot.At(120, 75), kBlack) << "outside the clip";
  EXPECT_EQ(shot.At(170, 75), kBlack) << "outside the clip";
}

// A picture rasterised mirrored (as a sprite first drawn mirrored is) draws the right way round
// whichever way it is drawn: upright, mirrored, turned, and on the software renderer's two-pass
// stretch for large scaled draws.
TEST(StoredMirroredTexture, DrawsAsTheUnmirroredPictureWouldEveryWay) {
  render_test::TempDir dir;
  // Left half red, right half blue.
  std::ofstream(dir / "halves.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">)"
                                    << R"(<rect width="2" height="2" fill="#ff0000"/><rect x="2" width="2" height="2" fill="#0000ff"/></svg>)";
  struct Case {
    std::string name;
    bool mirrored;
    float turn;  // radians
  } cases[] = {{"upright", false, 0.0f}, {"mirrored", true, 0.0f}, {"turned half a turn", false, 3.14159265f}};
  // The larger target's draws are big enough for the two-pass stretch.
  for (const int scale : {1, 5}) {
    const int w = 40 * scale, h = 30 * scale;
    for (const bool stored : {false, true}) {
      for (const Case& c : cases) {
        auto renderer = Renderer::CreateOffscreen(w, h);
        ASSERT_NE(renderer, nullptr);
        auto texture = renderer->Textures().Load("halves", dir / "halves.svg", PixelSize{4, 2}, stored);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->IsStoredMirroredX(), stored);
        SDL_SetTextureScaleMode(texture->Native(), SDL_ScaleModeNearest);
        renderer->BeginFrame(Color::Black());
        const Matrix2D toScreen = Matrix2D::Translation({w / 2.0f, h / 2.0f}) * Matrix2D::Rotation(c.turn) *
                                  Matrix2D::Scaling({c.mirrored ? -1.0f : 1.0f, 1.0f});
        renderer->DrawTexture(*texture, toScreen, Rect(-w / 2.0f, -h / 2.0f, static_cast<float>(w), static_cast<float>(h)),
                              Color::White());
        ASSERT_TRUE(renderer->SaveScreenshot(dir / "shot.png"));
        const Picture shot(dir / "shot.png");
        const bool flipped = c.mirrored || c.turn != 0.0f;
        const std::string what = c.name + (stored ? ", stored mirrored" : "") + " at " + std::to_string(w);
        EXPECT_EQ(shot.At(5 * scale, h / 2), flipped ? kBlue : kRed) << what;
        EXPECT_EQ(shot.At(w - 5 * scale, h / 2), flipped ? kRed : kBlue) << what;
      }
    }
  }
}

}  // namespace
}  // namespace platform::render
