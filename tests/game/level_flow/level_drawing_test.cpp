// Drawing a running level offscreen: what its first drawn frame rasterises is kept, and later frames
// make pictures only when something on screen changes, once for each change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/engine_stack.h"
#include "platform/render/raster_count.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "tests/game/level_flow/level_flow_fixture.h"

namespace game::level_flow_test {
namespace {

using platform::render::RasterCount;

class LevelDrawingTest : public LevelFlowFixture {
 protected:
  void SetUp() override {
    StartRegularLevel(1);
    const auto& device = game.Host().Stack().Engine().Device();
    renderer = platform::render::Renderer::CreateOffscreen(device.screenWidth, device.screenHeight);
    ASSERT_NE(renderer, nullptr);
    game.Host().Stack().Gui().SetRenderer(renderer.get());
  }
  void TearDown() override { game.Host().Stack().Gui().SetRenderer(nullptr); }

  // Pictures made while `frames` frames are drawn.
  int64_t PicturesOver(int frames) {
    const int64_t before = RasterCount::Pictures();
    game.Step(frames);
    return RasterCount::Pictures() - before;
  }

  platform::TrackedPtr<platform::render::Renderer> renderer;
};

TEST_F(LevelDrawingTest, FramesAfterTheFirstRasteriseNothingWhileThePictureStandsStill) {
  EXPECT_GT(PicturesOver(1), 0) << "the first drawn frame rasterises the level's sprites";
  // Two seconds: the countdown ticks (its text is not a picture), nothing else changes.
  EXPECT_EQ(PicturesOver(120), 0);
}

TEST_F(LevelDrawingTest, AFoundItemBakesItsHighlightOnceAndNothingAfterwards) {
  game.Step();
  LevelItem* item = Items().front();
  const auto point = TapPointOf(*item);
  ASSERT_TRUE(point);
  using platform::render::RasterKind;
  const int64_t before = RasterCount::Pictures();
  const int64_t gradients = RasterCount::Of(RasterKind::GradientBake);
  const int64_t masks = RasterCount::Of(RasterKind::MaskBake);
  const int64_t svgs = RasterCount::Of(RasterKind::SvgImage);
  TapWorld(*point);
  game.Step();
  ASSERT_TRUE(item->IsCollected());
  // The gradient composite inside the item's shape, then the flattened highlight: nothing else but
  // the shine's picture, decoded the first time a shine pops.
  EXPECT_EQ(RasterCount::Of(RasterKind::GradientBake) - gradients, 1);
  EXPECT_EQ(RasterCount::Of(RasterKind::MaskBake) - masks, 1);
  const int64_t shine = RasterCount::Of(RasterKind::SvgImage) - svgs;
  EXPECT_LE(shine, 1);
  EXPECT_EQ(RasterCount::Pictures() - before - shine, 2);
  StepSeconds(1.0);  // the found animation plays out
  EXPECT_EQ(PicturesOver(60), 0);
}

TEST_F(LevelDrawingTest, LeavingTheLevelLetsGoOfItsPictureTextures) {
  const auto pictureKeys = [&] {
    std::vector<std::string> keys;
    for (const std::string& key : renderer->Textures().Keys()) {
      if (key.starts_with("sprites/regular/")) keys.push_back(key);
    }
    return keys;
  };
  game.Step();
  ASSERT_FALSE(pictureKeys().empty()) << "the level's sprites are drawn through the renderer's cache";
  gameService->LeaveLevel(false);
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu() && !levelManager->CurrentLevel(); }));
  WaitForTransitionEnd();
  game.Step(2);
  EXPECT_EQ(pictureKeys(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::level_flow_test
