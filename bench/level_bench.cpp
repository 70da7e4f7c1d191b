// A running regular level: one frame without drawing, one frame drawn offscreen, and the hit test
// of one tap over every item of the largest picture. The drawn frame counts the pictures made on the
// CPU after the level's first drawn frame ("rasters", 0 while nothing on screen changes) and those of
// that first frame ("first_frame_rasters").
#include <benchmark/benchmark.h>

#include "bench/running_level.h"
#include "platform/gui/gui_system.h"
#include "platform/host/engine_stack.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/raster_count.h"
#include "platform/render/renderer.h"

namespace {

using hideaway_bench::RunningLevel;

void BM_LevelFrameWithoutDrawing(benchmark::State& state) {
  RunningLevel level(1, "level");
  for (auto _ : state) level.Host().RunFrame();
}
BENCHMARK(BM_LevelFrameWithoutDrawing);

// Level `state.range(0)`: 1 the meadow, 6 the hillside, whose picture is mirrored.
void BM_LevelFrameDrawnOffscreen(benchmark::State& state) {
  RunningLevel level(static_cast<int>(state.range(0)), "level");
  auto& stack = level.Host().Stack();
  const auto& device = stack.Engine().Device();
  auto renderer = platform::render::Renderer::CreateOffscreen(device.screenWidth, device.screenHeight);
  stack.Gui().SetRenderer(renderer.get());
  using platform::render::RasterCount;
  const int64_t beforeFirstFrame = RasterCount::Pictures();
  level.Host().RunFrame();  // the first drawn frame rasterises the sprites
  const int64_t afterFirstFrame = RasterCount::Pictures();
  const int64_t textLines = RasterCount::Of(platform::render::RasterKind::TextLine);
  for (auto _ : state) level.Host().RunFrame();
  stack.Gui().SetRenderer(nullptr);
  state.counters["first_frame_rasters"] = static_cast<double>(afterFirstFrame - beforeFirstFrame);
  state.counters["rasters"] = static_cast<double>(RasterCount::Pictures() - afterFirstFrame);
  state.counters["text_lines"] =
      static_cast<double>(RasterCount::Of(platform::render::RasterKind::TextLine) - textLines);
}
BENCHMARK(BM_LevelFrameDrawnOffscreen)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_TapHitTestOverTheLargestPicture(benchmark::State& state) {
  RunningLevel level(4, "level");  // the orchard: the most birds
  float x = -9.5f;
  for (auto _ : state) {
    auto hits = platform::physics::Physics2D::OverlapPointAll({x, 0.5f});
    benchmark::DoNotOptimize(hits);
    x = x > 9.5f ? -9.5f : x + 0.37f;
  }
}
BENCHMARK(BM_TapHitTestOverTheLargestPicture);

}  // namespace
