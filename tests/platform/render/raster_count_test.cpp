// The count of pictures made on the CPU: each way a picture is made adds one of its kind, a cached
// one adds nothing, and text lines stay out of the picture total.
#include "platform/render/raster_count.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <memory>

#include "platform/render/gradient_material.h"
#include "platform/render/gradient_shader.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_cache.h"
#include "render_test_support.h"

namespace platform::render {
namespace {

// What `make` adds to every kind and to the picture total.
template <typename F>
std::array<int64_t, 6> Added(F make) {
  constexpr RasterKind kinds[] = {RasterKind::SvgImage, RasterKind::BitmapImage, RasterKind::GradientBake,
                                  RasterKind::MaskBake, RasterKind::TextLine};
  std::array<int64_t, 6> before{}, after{};
  for (size_t i = 0; i < 5; ++i) before[i] = RasterCount::Of(kinds[i]);
  before[5] = RasterCount::Pictures();
  make();
  for (size_t i = 0; i < 5; ++i) after[i] = RasterCount::Of(kinds[i]) - before[i];
  after[5] = RasterCount::Pictures() - before[5];
  return after;
}

class RasterCountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::CreateOffscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    std::ofstream(dir / "box.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                                   << R"(<rect width="20" height="10" fill="#ff0000"/></svg>)";
    SurfacePtr png = CreateRgbaSurface(3, 2);
    ASSERT_EQ(IMG_SavePNG(png.get(), (dir / "dot.png").string().c_str()), 0);
  }

  render_test::TempDir dir;
  platform::TrackedPtr<Renderer> renderer;
};

TEST_F(RasterCountTest, EachWayOfMakingAPictureCountsOnceUnderItsKind) {
  //                                             svg png gradient mask text pictures
  using Counts = std::array<int64_t, 6>;
  EXPECT_EQ(Added([&] { renderer->Textures().Load("box", dir / "box.svg", PixelSize{40, 20}); }), (Counts{1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(Added([&] { renderer->Textures().Load("box", dir / "box.svg", PixelSize{40, 20}); }), (Counts{0, 0, 0, 0, 0, 0}))
      << "a held key is shared, not loaded again";
  EXPECT_EQ(Added([&] { renderer->Textures().Load("dot", dir / "dot.png"); }), (Counts{0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(Added([&] {
              SurfacePtr picture = CreateRgbaSurface(4, 4);
              ComposeGradient(*picture, GradientMaterial());
            }),
            (Counts{0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(Added([&] { renderer->Text().Render("Hideaway", 20, FontWeight::Regular); }), (Counts{0, 0, 0, 0, 1, 0}))
      << "text lines are counted apart from pictures";
  EXPECT_EQ(Added([&] { renderer->Text().Render("Hideaway", 20, FontWeight::Regular); }), (Counts{0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace platform::render
