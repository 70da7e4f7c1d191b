#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/app/log.h"
#include "platform/render/surface.h"
#include "platform/render/texture.h"
#include "render_test_support.h"

namespace platform::render {
namespace {

using render_test::Picture;
using render_test::Rgba;
using render_test::TempDir;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// A texture whose left half is red and right half blue, top to bottom the same.
std::shared_ptr<Texture> LeftRedRightBlue(Renderer& renderer) {
  SurfacePtr surface = CreateRgbaSurface(2, 1);
  auto* px = static_cast<uint8_t*>(surface->pixels);
  const uint8_t data[8] = {255, 0, 0, 255, 0, 0, 255, 255};
  std::copy(std::begin(data), std::end(data), px);
  auto texture = Texture::FromSurface(renderer, surface.get());
  SDL_SetTextureScaleMode(texture->Native(), SDL_ScaleModeNearest);
  return texture;
}

class OffscreenRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::CreateOffscreen(40, 30);
    ASSERT_NE(renderer, nullptr);
  }
  Picture Shoot() {
    const auto file = dir / "shot.png";
    EXPECT_TRUE(renderer->SaveScreenshot(file));
    return Picture(file);
  }

  TempDir dir;
  platform::TrackedPtr<Renderer> renderer;
};

TEST_F(OffscreenRendererTest, HasTheAskedSizeWithoutAnyVideo) {
  EXPECT_EQ(renderer->Width(), 40);
  EXPECT_EQ(renderer->Height(), 30);
  EXPECT_TRUE(renderer->IsOffscreen());
}

TEST_F(OffscreenRendererTest, ScreenOriginIsBottomLeftWithYUp) {
  renderer->BeginFrame(Color::Black());
  renderer->FillRect(Rect(0, 0, 10, 5), Color(1, 0, 0));  // the bottom-left corner on screen
  renderer->EndFrame();
  const Picture shot = Shoot();
  ASSERT_TRUE(shot.Loaded());
  ASSERT_EQ(shot.Width(), 40);
  ASSERT_EQ(shot.Height(), 30);
  EXPECT_EQ(shot.At(0, 29), kRed);   // bottom row of the image
  EXPECT_EQ(shot.At(9, 25), kRed);
  EXPECT_EQ(shot.At(10, 29), kBlack);
  EXPECT_EQ(shot.At(0, 24), kBlack);  // just above the rectangle
  EXPECT_EQ(shot.At(0, 0), kBlack);   // top-left stays clear
}

TEST_F(OffscreenRendererTest, AlphaBlendsOverWhatIsThere) {
  renderer->BeginFrame(Color(0, 0, 1));
  renderer->FillRect(Rect(0, 0, 40, 30), Color(1, 0, 0, 0.5f));
  const Rgba p = Shoot().At(20, 15);
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_EQ(p.g, 0);
  EXPECT_NEAR(p.b, 127, 2);
}

TEST_F(OffscreenRendererTest, TextureTopRowLandsAtTheTopAndNegativeScaleMirrors) {
  auto texture = LeftRedRightBlue(*renderer);
  renderer->BeginFrame(Color::Black());
  // Upright: 20 px wide quad on the left half of the screen.
  renderer->DrawTexture(*texture, Matrix2D::Translation({10, 15}), Rect(-10, -15, 20, 30), Color::White());
  // Mirrored in x on the right half.
  renderer->DrawTexture(*texture, Matrix2D::Translation({30, 15}) * Matrix2D::Scaling({-1, 1}), Rect(-10, -15, 20, 30),
                        Color::White());
  const Picture shot = Shoot();
  EXPECT_EQ(shot.At(2, 10), kRed);
  EXPECT_EQ(shot.At(17, 10), kBlue);
  EXPECT_EQ(shot.At(22, 10), kBlue);
  EXPECT_EQ(shot.At(37, 10), kRed);
}

TEST_F(OffscreenRendererTest, RotatedQuadsGoThroughGeometry) {
  renderer->BeginFrame(Color::Black());
  // A 10 x 10 square turned 45 degrees about the screen centre: its diagonal spans about 14 px.
  const Matrix2D m = Matrix2D::Translation({20, 15}) * Matrix2D::Rotation(0.785398f);
  renderer->FillQuad(m, Rect(-5, -5, 10, 10), Color(1, 0, 0));
  const Picture shot = Shoot();
  EXPECT_EQ(shot.At(20, 15), kRed);
  EXPECT_EQ(shot.At(25, 15), kRed);   // along the diagonal, beyond the unrotated half-width
  EXPECT_EQ(shot.At(24, 11), kBlack);  // the unrotated square's corner, now outside
}

TEST_F(OffscreenRendererTest, GeometryTakesScreenCoordinatesAndVertexColours) {
  renderer->BeginFrame(Color::Black());
  const Vertex triangle[3] = {{{0, 0}, Color(0, 0, 1), {}}, {{40, 0}, Color(0, 0, 1), {}}, {{0, 30}, Color(0, 0, 1), {}}};
  renderer->DrawGeometry(nullptr, triangle);
  const Picture shot = Shoot();
  EXPECT_EQ(shot.At(2, 27), kBlue);    // near the bottom-left corner
  EXPECT_EQ(shot.At(37, 2), kBlack);   // the top-right corner is outside
}

TEST_F(OffscreenRendererTest, AskedScreenshotIsSavedWhenTheFrameEnds) {
  const auto file = dir / "sub" / "asked.png";
  renderer->BeginFrame(Color(0, 0, 1));
  renderer->RequestScreenshot(file);
  EXPECT_FALSE(std::filesystem::exists(file));
  renderer->EndFrame();
  EXPECT_FALSE(renderer->HasPendingScreenshot());
  const Picture shot(file);
  ASSERT_TRUE(shot.Loaded());
  EXPECT_EQ(shot.At(5, 5), kBlue);
}

TEST_F(OffscreenRendererTest, ScreenshotToAnUnwritablePlaceIsLoggedAndFalse) {
  LogCapture logs;
  renderer->BeginFrame(Color::Black());
  EXPECT_FALSE(renderer->SaveScreenshot("/proc/hideaway-no-such-dir/shot.png"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "[Renderer] screenshot"));
}

TEST(RendererLifetime, TextureOutlivingItsRendererFreesNothingAndReadsInvalid) {
  auto renderer = Renderer::CreateOffscreen(8, 8);
  ASSERT_NE(renderer, nullptr);
  std::shared_ptr<Texture> kept = LeftRedRightBlue(*renderer);
  EXPECT_TRUE(kept->IsValid());
  renderer.reset();
  EXPECT_FALSE(kept->IsValid());
  EXPECT_EQ(kept->Native(), nullptr);
  kept.reset();  // must not touch the freed SDL texture (the sanitizer would tell)
}

TEST(RendererCreation, NonPositiveOffscreenSizeIsAProgrammingError) {
  EXPECT_THROW(Renderer::CreateOffscreen(0, 10), ArgumentException);
}

TEST(RendererCreation, WindowOpensOnTheDummyVideoDriver) {
  // ctest runs every test with SDL_VIDEODRIVER=dummy, which has windows but no display.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  auto renderer = Renderer::CreateWindowed("test", 64, 48);
  ASSERT_NE(renderer, nullptr);
  EXPECT_FALSE(renderer->IsOffscreen());
  EXPECT_EQ(renderer->Width(), 64);
  EXPECT_EQ(renderer->Height(), 48);
  renderer->BeginFrame(Color(1, 0, 0));
  TempDir dir;
  EXPECT_TRUE(renderer->SaveScreenshot(dir / "window.png"));
  renderer->EndFrame();
  EXPECT_EQ(Picture(dir / "window.png").At(3, 3), kRed);
}

}  // namespace
}  // namespace platform::render
