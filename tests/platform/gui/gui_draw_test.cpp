// Frames drawn offscreen: scroll viewport clipping, filled and sliced images, label vertical
// alignment, read back from the saved PNG.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "gui_fixture.h"
#include "platform/gui/scroll_rect.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"
#include "tests/platform/render/render_test_support.h"

namespace gui_test {
namespace {

using render_test::Picture;
using render_test::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// 100 x 100 pixels, canvas units are pixels (no scaler), the canvas centre at pixel (50, 50).
class GuiDrawTest : public GuiFixture {
 protected:
  // The GUI is handed a raw pointer, while this fixture keeps ownership of the renderer.
  GuiDrawTest() : GuiFixture(100, 100), canvas(MakeCanvas("Canvas")) {
    renderer = render::Renderer::CreateOffscreen(100, 100);
    gui.SetRenderer(renderer.get());
  }
  // Detaches the renderer before the members are destroyed, because gui belongs to the base class
  // and outlives the renderer it points to.
  ~GuiDrawTest() override { gui.SetRenderer(nullptr); }

  // Draws one frame and reads it back. The screenshot has to be requested before the frame runs,
  // and the file is read only after that. Each call reuses the same file name.
  Picture Frame() {
    const auto file = dir / "frame.png";
    renderer->RequestScreenshot(file);
    engine.RunFrame();
    return Picture(file);
  }
  // Screen pixel (origin bottom-left) to the picture's row.
  static int Row(int y) { return 99 - y; }
  // Counts pixels that are exactly red in the half-open ranges x0..x1 and y0..y1, with y going up
  // from the bottom. Blended edge pixels do not count.
  int CountRed(const Picture& p, int x0, int x1, int y0, int y1) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) count += p.At(x, Row(y)) == kRed;
    }
    return count;
  }

  render_test::TempDir dir;
  GameObject& canvas;
  platform::TrackedPtr<render::Renderer> renderer;
};

// The 40 x 40 frame covers pixels 30 to 69 each way, while the entry alone would cover 10 to 89.
// Clipping must leave 1600 red pixels, with 29 and 70 just outside.
TEST_F(GuiDrawTest, ScrollEntriesAreClippedToTheViewport) {
  Image& frame = MakeImage("frame", canvas, {}, {40, 40}, Color::Black());
  GameObject& viewport = MakeNode("viewport", frame.gameObject());
  Rt(viewport).Stretch();
  GameObject& content = MakeNode("content", viewport, {}, {40, 200});
  auto& scroll = frame.gameObject().AddComponent<ScrollRect>();
  scroll.SetViewport(&Rt(viewport));
  scroll.SetContent(&Rt(content));
  MakeImage("entry", content, {}, {80, 80}, Color(1, 0, 0));  // wider and taller than the viewport
  const Picture p = Frame();
  EXPECT_EQ(CountRed(p, 0, 100, 0, 100), 40 * 40);
  EXPECT_EQ(p.At(30, Row(50)), kRed);
  EXPECT_EQ(p.At(29, Row(50)), kBlack);
  EXPECT_EQ(p.At(50, Row(70)), kBlack);
}

// The bar covers rows 60 to 79 and fills 30 of its 100 columns from the left, so column 29 is red
// and 31 is not. The sliced image covers rows 20 to 39 and, with origin 1, fills its half from the
// right, columns 50 to 99.
TEST_F(GuiDrawTest, FilledAndSlicedImagesDrawTheirShareWithoutASprite) {
  Image& bar = MakeImage("bar", canvas, {0, 20}, {100, 20}, Color(1, 0, 0));
  bar.SetType(ImageType::Filled);
  bar.SetFillAmount(0.3f);
  Image& sliced = MakeImage("sliced", canvas, {0, -20}, {100, 20}, Color(1, 0, 0));
  sliced.SetType(ImageType::Sliced);
  sliced.SetBorder({5, 5, 5, 5});
  sliced.SetFillOrigin(1);
  sliced.SetFillAmount(0.5f);
  const Picture p = Frame();
  EXPECT_EQ(CountRed(p, 0, 100, 60, 80), 30 * 20);
  EXPECT_EQ(p.At(29, Row(70)), kRed);
  EXPECT_EQ(p.At(31, Row(70)), kBlack);
  EXPECT_EQ(CountRed(p, 0, 100, 20, 40), 50 * 20);
  EXPECT_EQ(p.At(51, Row(30)), kRed);
  EXPECT_EQ(p.At(48, Row(30)), kBlack);
}

// The geometry alone: the sprite's size is given, so no texture is needed.
TEST_F(GuiDrawTest, APixelsPerUnitMultiplierScalesTheSlicedBorders) {
  Image& image = MakeImage("button", canvas, {}, {80, 40});
  image.SetType(ImageType::Sliced);
  image.SetBorder({20, 10, 16, 10});
  // Collects the distinct x positions in ascending order, since many vertices of the sliced grid
  // share a column.
  auto columns = [&] {
    std::set<float> xs;
    for (const MeshVertex& v : image.BuildMesh({128, 64}).vertices) xs.insert(v.position.x);
    return std::vector<float>(xs.begin(), xs.end());
  };
  // The image spans -40 to 40. A left border of 20 puts a cut at -20 and a right border of 16 puts
  // one at 24. At a multiplier of 2 they shrink to 10 and 8, which moves the cuts to -30 and 32.
  EXPECT_EQ(columns(), (std::vector<float>{-40, -20, 24, 40}));
  image.SetPixelsPerUnitMultiplier(2.0f);
  EXPECT_EQ(columns(), (std::vector<float>{-40, -30, 32, 40})) << "twice the pixels per unit: half the corner";
  // Zero is raised to the minimum rather than stored, as border sizes shrink in inverse proportion
  // to the multiplier.
  image.SetPixelsPerUnitMultiplier(0.0f);
  EXPECT_FLOAT_EQ(image.PixelsPerUnitMultiplier(), Image::kMinPixelsPerUnitMultiplier);
}

TEST_F(GuiDrawTest, LabelsSitAtTheTopOrBottomOfTheirRect) {
  gui.SetClearColor(Color::Black());
  Label& label = MakeNode("label", canvas, {}, {100, 100}).AddComponent<Label>();
  label.SetText("<color=#FF0000>Жук</color>");
  label.SetFontSize(20);
  label.SetVerticalAlignment(VerticalAlignment::Top);
  const Picture top = Frame();
  // The exact number of red pixels depends on the glyph shapes, so this only asks for more than 20
  // near the edge and none in the far part of the rect.
  EXPECT_GT(CountRed(top, 0, 100, 75, 100), 20);
  EXPECT_EQ(CountRed(top, 0, 100, 0, 70), 0);

  label.SetVerticalAlignment(VerticalAlignment::Bottom);
  const Picture bottom = Frame();
  EXPECT_GT(CountRed(bottom, 0, 100, 0, 25), 20);
  EXPECT_EQ(CountRed(bottom, 0, 100, 30, 100), 0);
}

TEST_F(GuiDrawTest, ASlicedSpriteKeepsItsTopAndBottomBordersTheRightWayUp) {
  // 10 x 10 sprite: its top 3 rows green, bottom 3 rows red, blue between.
  render::SurfacePtr surface = render::CreateRgbaSurface(10, 10);
  // Surface rows count down from the top, so y = 0 is the sprite's top row, while the GUI's y goes
  // up.
  const SDL_Rect top{0, 0, 10, 3}, middle{0, 3, 10, 4}, bottom{0, 7, 10, 3};
  SDL_FillRect(surface.get(), &top, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
  SDL_FillRect(surface.get(), &middle, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
  SDL_FillRect(surface.get(), &bottom, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  auto texture = render::Texture::FromSurface(*renderer, surface.get());
  // Nearest sampling keeps the stretched bands from blending, so the exact colour checks hold
  // right up to their edges.
  SDL_SetTextureScaleMode(texture->Native(), SDL_ScaleModeNearest);
  renderer->Textures().Add("sprites/bands", texture);

  Image& panel = MakeImage("panel", canvas, {}, {60, 40});  // pixels 20..80 x 30..70
  panel.SetSprite("sprites/bands");
  panel.SetType(ImageType::Sliced);
  // Only the top and bottom have borders, 3 pixels each. They keep their height while the 4 middle
  // rows stretch to 34, so red takes rows 30 to 32, blue 33 to 66 and green 67 to 69.
  panel.SetBorder({0, 3, 0, 3});
  const Picture p = Frame();
  EXPECT_EQ(p.At(50, Row(30)), kRed);
  EXPECT_EQ(p.At(50, Row(32)), kRed);
  EXPECT_EQ(p.At(50, Row(34)), kBlue);
  EXPECT_EQ(p.At(50, Row(50)), kBlue);
  EXPECT_EQ(p.At(50, Row(66)), kBlue);
  EXPECT_EQ(p.At(50, Row(67)), kGreen);
  EXPECT_EQ(p.At(50, Row(69)), kGreen);
  EXPECT_EQ(p.At(50, Row(71)), kBlack);
}

}  // namespace
}  // namespace gui_test
