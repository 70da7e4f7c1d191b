// Silhouettes for outlines: a texture's shape in white with its own alpha, read back from the
// renderer in the middle of a frame without disturbing that frame.
#include "platform/render/silhouette.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/texture_pixels.h"
#include "render_test_support.h"

namespace platform::render {
namespace {

using render_test::Picture;
using render_test::Rgba;

// Must equal the number of entries in kSourceRow: Source writes all of them, 6 x 4 = 24 bytes,
// into a surface of this width.
constexpr int kWidth = 6;
constexpr int kHeight = 1;

// One row of pixels the bake must keep the alpha of: dark, bright, half-seen, almost and wholly clear.
const std::vector<Rgba> kSourceRow = {
    {0, 0, 0, 255}, {20, 10, 90, 255}, {255, 0, 0, 128}, {0, 200, 40, 1}, {255, 255, 255, 0}, {12, 34, 56, 77}};

class SilhouetteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::CreateOffscreen(20, 10);
    ASSERT_NE(renderer, nullptr);
  }

  // Writes R, G, B, A byte by byte in one run. That works because there is a single row; with more
  // rows, each would have to start at a multiple of surface->pitch.
  std::shared_ptr<Texture> Source(Renderer& owner) {
    SurfacePtr surface = CreateRgbaSurface(kWidth, kHeight);
    auto* p = static_cast<uint8_t*>(surface->pixels);
    for (const Rgba& c : kSourceRow) {
      *p++ = c.r;
      *p++ = c.g;
      *p++ = c.b;
      *p++ = c.a;
    }
    // Ownership of the surface moves into the call, so it must not be used after this line.
    return Texture::FromSurface(owner, std::move(surface));
  }

  // Reads from the top row, four bytes a pixel: x = 3 starts at byte 12.
  static Rgba PixelAt(const SDL_Surface& rgba, int x) {
    const auto* p = static_cast<const uint8_t*>(rgba.pixels) + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  render_test::TempDir dir;
  // Declared after dir and so destroyed before it.
  platform::TrackedPtr<Renderer> renderer;
};

TEST_F(SilhouetteTest, EveryPixelTurnsWhiteAndKeepsItsAlpha) {
  const std::shared_ptr<Texture> source = Source(*renderer);
  ASSERT_NE(source, nullptr);
  // Both settings go on the source before the bake, since the checks below expect the silhouette
  // to have taken them over.
  SDL_SetTextureScaleMode(source->Native(), SDL_ScaleModeNearest);
  source->SetStoredMirroredX(true);

  std::string problem;
  const std::shared_ptr<Texture> silhouette = MakeSilhouette(*renderer, *source, &problem);
  ASSERT_NE(silhouette, nullptr) << problem;
  EXPECT_EQ(silhouette->Width(), kWidth);
  EXPECT_EQ(silhouette->Height(), kHeight);
  EXPECT_TRUE(silhouette->IsStoredMirroredX()) << "drawn over the same rectangle, it must flip as its source does";
  // Starts at the other mode, so a match has to come from the query.
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  ASSERT_EQ(SDL_GetTextureScaleMode(silhouette->Native(), &scale), 0);
  EXPECT_EQ(scale, SDL_ScaleModeNearest);

  const SurfacePtr read = ReadTexturePixels(*renderer, *silhouette, &problem);
  ASSERT_NE(read, nullptr) << problem;
  for (int x = 0; x < kWidth; ++x) {
    // Colour is white even where nothing shows: {0, 200, 40, 1} becomes {255, 255, 255, 1}, and
    // the wholly clear pixel keeps alpha 0.
    const Rgba expected{255, 255, 255, kSourceRow[x].a};
    EXPECT_EQ(PixelAt(*read, x), expected) << "pixel " << x;
  }
  // The source is left as it was: the read-back copy was whitened, not the texture.
  const SurfacePtr again = ReadTexturePixels(*renderer, *source);
  ASSERT_NE(again, nullptr);
  // Pixels 0 and 1 are opaque and not white, so a whitened source would show up here.
  EXPECT_EQ(PixelAt(*again, 0), kSourceRow[0]);
  EXPECT_EQ(PixelAt(*again, 1), kSourceRow[1]);
}

TEST_F(SilhouetteTest, ReadingBackBetweenTwoDrawsKeepsTheFrameItsClipAndTheTexturesTint) {
  const std::shared_ptr<Texture> source = Source(*renderer);
  ASSERT_NE(source, nullptr);
  SDL_SetTextureColorMod(source->Native(), 10, 20, 30);
  SDL_SetTextureAlphaMod(source->Native(), 40);

  renderer->BeginFrame(Color::Black());
  // Red covers the whole frame before the clip is set. The blue fill after the bake asks for the
  // whole frame too, so the clip alone decides where it lands: x = 2 turns blue and x = 15 stays
  // red.
  renderer->FillRect(Rect(0, 0, 20, 10), Color(1, 0, 0));
  renderer->SetClipRect(Rect(0, 0, 10, 10));  // the left half
  ASSERT_NE(MakeSilhouette(*renderer, *source), nullptr);
  renderer->FillRect(Rect(0, 0, 20, 10), Color(0, 0, 1));
  renderer->EndFrame();

  const auto file = dir / "frame.png";
  ASSERT_TRUE(renderer->SaveScreenshot(file));
  const Picture frame(file);
  EXPECT_EQ(frame.At(2, 5), (Rgba{0, 0, 255, 255})) << "inside the clip, the draw after the read lands on the frame";
  EXPECT_EQ(frame.At(15, 5), (Rgba{255, 0, 0, 255})) << "the clip still holds after the read";

  // Zeros differ from the tint set above, so the values compared must have been read from the
  // texture.
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(source->Native(), &r, &g, &b);
  SDL_GetTextureAlphaMod(source->Native(), &a);
  EXPECT_EQ((Rgba{r, g, b, a}), (Rgba{10, 20, 30, 40}));
}

TEST_F(SilhouetteTest, ATextureOfAnotherOrAGoneRendererHasNoPixelsToRead) {
  auto other = Renderer::CreateOffscreen(4, 4);
  ASSERT_NE(other, nullptr);
  const std::shared_ptr<Texture> foreign = Source(*other);
  ASSERT_NE(foreign, nullptr);
  std::string problem;
  EXPECT_EQ(MakeSilhouette(*renderer, *foreign, &problem), nullptr);
  EXPECT_NE(problem.find("another renderer"), std::string::npos) << problem;

  // The texture object outlives the renderer that made it. From here on the reason given changes
  // from "another renderer" to "gone".
  other.reset();
  problem.clear();
  EXPECT_EQ(ReadTexturePixels(*renderer, *foreign, &problem), nullptr);
  EXPECT_NE(problem.find("gone"), std::string::npos) << problem;
}

}  // namespace
}  // namespace platform::render
