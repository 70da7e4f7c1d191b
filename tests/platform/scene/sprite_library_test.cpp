// SpriteLibrary: sizes from file headers at load, textures only when first drawn, one sprite per key.
#include <SDL_image.h>

#include <fstream>

#include "platform/app/log.h"
#include "platform/content/content_store.h"
#include "platform/scene/sprite_library.h"
#include "sprite_test_fixture.h"

namespace {

using namespace sprite_test;

// Fills a temporary content folder with one file per way of finding a size: an SVG with width and
// height, one with only a viewBox, one with neither, a text file posing as a PNG, and a real 40 x
// 20 PNG. Keys are paths below that folder without the extension, so "sprites/bar" finds
// sprites/bar.svg.
class SpriteLibraryTest : public SpriteFixture {
 protected:
  SpriteLibraryTest() {
    std::filesystem::create_directories(dir / "sprites");
    WriteText("sprites/bar.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"250\" height=\"100\">"
              "<rect width=\"250\" height=\"100\" fill=\"#FF0000\"/></svg>");
    WriteText("sprites/boxed.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 200\"><rect width=\"400\" height=\"200\"/></svg>");
    WriteText("sprites/nosize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\" height=\"2\"/></svg>");
    WriteText("sprites/fake.png", "not a png at all, just text");
    render::SurfacePtr surface = render::CreateRgbaSurface(40, 20);
    IMG_SavePNG(surface.get(), (dir / "sprites/tile.png").string().c_str());
    store = std::make_shared<content::ContentStore>(dir / "");
    library = std::make_unique<SpriteLibrary>(store);
  }

  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before anything loads it.
  void WriteText(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  // Members are destroyed in reverse order: the library first, then the store, and the folder they
  // read from last.
  render_test::TempDir dir;
  std::shared_ptr<content::ContentStore> store;
  std::unique_ptr<SpriteLibrary> library;
};

TEST_F(SpriteLibraryTest, SizesComeFromTheFileHeaderWithoutAnyRenderer) {
  struct Case {
    SpriteRequest request;
    Vector2 size;
  };
  // Size is the header's size divided by the pixels per unit: 250 / 100 = 2.5 for the bar, 40 /
  // 100 = 0.4 for the tile, and 40 / 20 = 2 when the request sets its own density.
  const Case cases[] = {
      {{.key = "sprites/bar"}, {2.5f, 1.0f}},                               // width/height, 100 per unit
      {{.key = "sprites/boxed"}, {4.0f, 2.0f}},                             // viewBox
      {{.key = "sprites/tile"}, {0.4f, 0.2f}},                              // PNG at the default 100 ppu
      {{.key = "sprites/tile", .pixelsPerUnit = 20.0f}, {2.0f, 1.0f}},      // PNG at its own ppu
  };
  for (const Case& c : cases) {
    auto sprite = library->Load(c.request);
    ASSERT_NE(sprite, nullptr) << c.request.key;
    EXPECT_FLOAT_EQ(sprite->Size().x, c.size.x) << c.request.key;
    EXPECT_FLOAT_EQ(sprite->Size().y, c.size.y) << c.request.key;
    EXPECT_EQ(sprite->Texture(), nullptr) << c.request.key << ": rasterised before it was drawn";
  }
}

TEST_F(SpriteLibraryTest, TheTextureIsMadeByTheFirstDrawAndTheSizeStaysAsTheHeaderSaid) {
  // This density decides how many pixels an SVG is rasterised to, not its world size: the bar
  // stays 2.5 x 1 units and becomes 40 x 16 pixels. It is set before Load because a sprite is
  // shared per density.
  library->SetPixelsPerUnit(16.0f);
  auto sprite = library->Load({.key = "sprites/bar", .pivot = {0.0f, 0.0f}});
  ASSERT_NE(sprite, nullptr);
  auto& node = GameObject::Create("Bar");
  // This local hides the fixture's render device of the same name, hence this->renderer in the
  // Draw calls.
  auto& renderer = node.AddComponent<SpriteRenderer>();
  renderer.SetSprite(sprite);
  EXPECT_EQ(sprite->Texture(), nullptr);

  renderer.Draw(*this->renderer, Matrix2D::Scaling({16.0f, 16.0f}));
  ASSERT_NE(sprite->Texture(), nullptr);
  EXPECT_EQ(sprite->Texture()->Width(), 40);  // 2.5 units at 16 pixels per unit
  EXPECT_EQ(sprite->Texture()->Height(), 16);
  // Holding the first texture keeps its address in use, so a newly made one could not compare
  // equal by chance.
  const std::shared_ptr<render::Texture> first = sprite->Texture();
  renderer.Draw(*this->renderer, Matrix2D::Scaling({16.0f, 16.0f}));
  EXPECT_EQ(sprite->Texture(), first) << "a second draw rasterised again";
  EXPECT_FLOAT_EQ(sprite->Size().x, 2.5f);
  // With the pivot at (0, 0) the bounds start at the origin instead of reaching to its left.
  EXPECT_EQ(sprite->Bounds().x, 0.0f);
}

TEST_F(SpriteLibraryTest, OneSpriteIsSharedPerKeyDensityAndPivotWhileSomeoneHoldsIt) {
  auto a = library->Load({.key = "sprites/bar"});
  EXPECT_EQ(library->Load({.key = "sprites/bar"}), a);
  // The pivot is part of what identifies a sprite, so the same file with another pivot gives
  // another object.
  EXPECT_NE(library->Load({.key = "sprites/bar", .pivot = {0.0f, 0.0f}}), a);
  library->SetPixelsPerUnit(50.0f);
  EXPECT_NE(library->Load({.key = "sprites/bar"}), a) << "a new density shares the old raster";
  auto png = library->Load({.key = "sprites/tile"});
  EXPECT_EQ(library->Load({.key = "sprites/tile"}), png) << "a PNG's density is its own, not the library's";
  a.reset();
  library->SetPixelsPerUnit(SpriteLibrary::kDefaultWorldPixelsPerUnit);
  // Once its holder has let go, the key must still load at the original density. Only non-null is
  // checked, since a new sprite may reuse the old address.
  EXPECT_NE(library->Load({.key = "sprites/bar"}), nullptr);
}

TEST_F(SpriteLibraryTest, BadSpritesAreLoggedAndNamedWithTheReason) {
  struct Case {
    std::string key;
    std::string reason;
  };
  // Each key fails at a different step: no file found, an SVG without a size, contents that don't
  // match the extension, and a key that tries to leave the content folder.
  const Case cases[] = {
      {"sprites/missing", "no .svg or .png"},
      {"sprites/nosize", "no width/height or viewBox"},
      {"sprites/fake", "not a readable PNG"},
      {"../outside", "not a valid content key"},
  };
  for (const Case& c : cases) {
    // A new capture per case, so a line logged for an earlier key can't satisfy this one's check.
    LogCapture log;
    std::string problem;
    EXPECT_EQ(library->Load({.key = c.key}, &problem), nullptr) << c.key;
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.key << ": " << problem;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.key)) << c.key;
  }
}

TEST_F(SpriteLibraryTest, TheCurrentLibraryClearsItselfWhenDestroyed) {
  SpriteLibrary::SetCurrent(library.get());
  EXPECT_EQ(SpriteLibrary::Current(), library.get());
  // SetCurrent was given a plain pointer, so the destructor has to clear it or Current() would
  // return a dangling one.
  library.reset();
  EXPECT_EQ(SpriteLibrary::Current(), nullptr);
}

}  // namespace
