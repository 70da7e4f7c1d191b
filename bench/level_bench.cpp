// A running regular level: one frame without drawing, one frame drawn offscreen, and the hit test
// of one tap over every item of the largest picture.
#include <benchmark/benchmark.h>

#include "bench/running_level.h"
#include "platform/gui/gui_system.h"
#include "platform/host/engine_stack.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/renderer.h"

namespace {

using hideaway_bench::RunningLevel;

void BM_LevelFrameWithoutDrawing(benchmark::State& state) {
  RunningLevel level(1, "level");
  for (auto _ : state) level.Host().RunFrame();
}
BENCHMARK(BM_LevelFrameWithoutDrawing);

void BM_LevelFrameDrawnOffscreen(benchmark::State& state) {
  RunningLevel level(1, "level");
  auto& stack = level.Host().Stack();
  const auto& device = stack.Engine().Device();
  auto renderer = platform::render::Renderer::CreateOffscreen(device.screenWidth, device.screenHeight);
  stack.Gui().SetRenderer(renderer.get());
  level.Host().RunFrame();  // the first drawn frame rasterises the sprites
  for (auto _ : state) level.Host().RunFrame();
  stack.Gui().SetRenderer(nullptr);
}
BENCHMARK(BM_LevelFrameDrawnOffscreen)->Unit(benchmark::kMillisecond);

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
