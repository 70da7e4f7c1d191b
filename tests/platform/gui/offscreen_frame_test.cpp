// A real frame: the GuiSystem draws through an offscreen renderer and the PNG it saves is read back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "gui_fixture.h"
#include "platform/app/log.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"

namespace gui_test {
namespace {

struct Rgba {
  int r, g, b, a;
};

// Holds the decoded picture in memory, so a later frame written over the same file doesn't change
// a Png already read.
class Png {
 public:
  explicit Png(const std::filesystem::path& file) {
    // A missing or undecodable file leaves _surface null. Check Loaded() before calling At, which
    // dereferences it.
    if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
      // RGBA32 names a byte order, not a packed integer layout, so At can read r, g, b, a from
      // consecutive bytes on any platform.
      _surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(loaded);
    }
  }
  bool Loaded() const { return _surface != nullptr; }
  // Origin top-left, as the file stores it.
  Rgba At(int x, int y) const {
    // Rows are stepped by pitch, the row length in bytes including padding. The coordinates aren't
    // range-checked: x must stay below 108 and y below 192 for these frames.
    const uint8_t* p = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  render::SurfacePtr _surface;
};

// 108 x 192 pixels, a tenth of the reference: one canvas unit is a tenth of a pixel.
class OffscreenFrameTest : public GuiFixture {
 protected:
  OffscreenFrameTest() : GuiFixture(108, 192) {
    renderer = render::Renderer::CreateOffscreen(108, 192);
    gui.SetRenderer(renderer.get());
    // The process id keeps test programs running at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("hideaway_gui_" + std::to_string(::getpid()));
  }
  ~OffscreenFrameTest() override {
    // The renderer is a member of this class and dies before the base fixture's gui, so the gui
    // has to let go of it first.
    gui.SetRenderer(nullptr);
    std::error_code ignored;
    // The error_code overload reports a failure instead of throwing, which would end the program
    // from inside a destructor.
    std::filesystem::remove_all(folder, ignored);
  }

  GameObject& ReferenceCanvas() {
    GameObject& canvas = MakeCanvas("Canvas");
    canvas.AddComponent<CanvasScaler>();
    return canvas;
  }
  // The request goes in before the frame runs because the picture is saved as that frame ends.
  // Each call overwrites frame.png.
  Png Frame() {
    const auto file = folder / "frame.png";
    renderer->RequestScreenshot(file);
    engine.RunFrame();
    return Png(file);
  }

  platform::TrackedPtr<render::Renderer> renderer;
  std::filesystem::path folder;
};

TEST_F(OffscreenFrameTest, FilledRectAndLabelLandWhereTheLayoutPutsThem) {
  GameObject& canvas = ReferenceCanvas();
  Image& background = MakeImage("background", canvas, {}, {}, Color(0, 0, 1));
  // The image is made with a zero size; stretched to its parent's edges, it covers the whole
  // frame.
  Rt(background.gameObject()).Stretch();
  Image& corner = MakeImage("corner", canvas, {0, 0}, {540, 480}, Color(1, 0, 0));
  Rt(corner.gameObject()).SetAnchors({0, 0}, {0, 0});
  Rt(corner.gameObject()).SetPivot({0, 0});  // the bottom-left 54 x 48 pixels
  GameObject& title = MakeNode("title", canvas, {0, 0}, {0, 600});
  Rt(title).SetAnchors({0, 1}, {1, 1});
  Rt(title).SetPivot({0.5f, 1});  // the top 60 pixels
  Label& label = title.AddComponent<Label>();
  label.SetText("HIDE");
  label.SetFontSize(300);  // 30 px
  label.SetBold(true);
  label.SetColor(Color::White());
  label.SetAlignment(TextAlignment::Center);

  const Png png = Frame();
  ASSERT_TRUE(png.Loaded());
  // Row 185 counted from the top is 7 pixels above the bottom, well inside the 48-pixel-high
  // square. Column 10 lies within its 54-pixel width and column 60 just past it.
  const Rgba inCorner = png.At(10, 185);
  EXPECT_EQ(inCorner.r, 255);
  EXPECT_EQ(inCorner.b, 0);
  const Rgba pastCorner = png.At(60, 185);
  EXPECT_EQ(pastCorner.r, 0);
  EXPECT_EQ(pastCorner.b, 255);

  // The label's glyphs are white pixels in the top band, centred; its band's edges stay blue.
  int white = 0, whiteLeft = 0, whiteRight = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 108; ++x) {
      const Rgba p = png.At(x, y);
      // A threshold below 255 also counts the softened edge pixels of the glyphs.
      if (p.r > 200 && p.g > 200 && p.b > 200) {
        ++white;
        (x < 54 ? whiteLeft : whiteRight) += 1;
      }
    }
  }
  EXPECT_GT(white, 150);
  // Each half must hold over a quarter of the white pixels, which text pushed to one side would
  // fail.
  EXPECT_GT(whiteLeft, white / 4);
  EXPECT_GT(whiteRight, white / 4);
  // Below the label and above the square, which starts at row 192 - 48 = 144, there must be no
  // red: neither glyphs nor the corner may spill here.
  for (int y = 60; y < 140; ++y) EXPECT_EQ(png.At(54, y).r, 0) << "row " << y;
  EXPECT_EQ(png.At(1, 2).b, 255);
}

TEST_F(OffscreenFrameTest, GroupAlphaDimsWhatIsDrawn) {
  GameObject& canvas = ReferenceCanvas();
  Image& full = MakeImage("full", canvas, {}, {}, Color(1, 1, 1));
  Rt(full.gameObject()).Stretch();
  full.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  // A black background adds nothing to the blend, so half of white gives 255 * 0.5, about 128.
  gui.SetClearColor(Color::Black());
  const Rgba p = Frame().At(50, 100);
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_NEAR(p.g, 128, 2);
}

TEST_F(OffscreenFrameTest, SpriteTextureIsTintedAndAMissingOneFallsBackToColour) {
  {
    render::SurfacePtr white = render::CreateRgbaSurface(2, 2);
    // Tinting multiplies, so a white texture comes out in exactly the image's own colour.
    SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    std::filesystem::create_directories(folder);
    ASSERT_EQ(IMG_SavePNG(white.get(), (folder / "white.png").string().c_str()), 0);
  }
  ASSERT_NE(renderer->Textures().Load("sprites/white", folder / "white.png"), nullptr);
  GameObject& canvas = ReferenceCanvas();
  // 540 units centred at -270 fill the left half of the canvas, pixels 0 to 53; its twin fills the
  // right half. The samples at x = 20 and x = 80 fall one in each.
  Image& left = MakeImage("left", canvas, {-270, 0}, {540, 1920}, Color(0, 1, 0));
  left.SetSprite("sprites/white");
  Image& right = MakeImage("right", canvas, {270, 0}, {540, 1920}, Color(1, 0, 1));
  right.SetSprite("sprites/missing");

  LogCapture logs;
  const Png png = Frame();
  // A second frame asks for the missing sprite again, so the count of 1 below shows it is reported
  // once and not on every frame.
  Frame();
  const Rgba l = png.At(20, 100);
  const Rgba r = png.At(80, 100);
  EXPECT_EQ(l.g, 255);
  EXPECT_EQ(l.r, 0);
  EXPECT_EQ(r.r, 255);
  EXPECT_EQ(r.g, 0);
  EXPECT_EQ(logs.Count("sprites/missing"), 1u);
}

TEST_F(OffscreenFrameTest, WithoutARendererNothingIsDrawnButLayoutRuns) {
  // Only the gui lets go of the renderer. The object itself lives on, so its pending request can
  // still be queried after the frame.
  gui.SetRenderer(nullptr);
  GameObject& canvas = ReferenceCanvas();
  GameObject& node = MakeNode("node", canvas, {100, 0});
  node.AddComponent<Image>();
  renderer->RequestScreenshot(folder / "never.png");
  engine.RunFrame();
  EXPECT_TRUE(renderer->HasPendingScreenshot());  // no frame ended on it
  EXPECT_GT(node.transform().Position().x, 0.0f);
}

}  // namespace
}  // namespace gui_test
