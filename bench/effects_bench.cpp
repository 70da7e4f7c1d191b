// A running regular level drawn offscreen while its tap effects play: every half second a miss cross
// with its floating penalty, a find's shine and a touch-block cross with its bar, so a few of each
// are always on screen. Read as a ratio to the 16.7 ms frame budget, beside BM_LevelFrameDrawnOffscreen.
#include <benchmark/benchmark.h>

#include "bench/running_level.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/level/vfx/shine_vfx_service.h"
#include "platform/gui/gui_system.h"
#include "platform/host/engine_stack.h"
#include "platform/render/renderer.h"

namespace {

using hideaway_bench::RunningLevel;

void BM_LevelFrameWithEffectsPlaying(benchmark::State& state) {
  RunningLevel level(1, "effects");
  auto& stack = level.Host().Stack();
  const auto& device = stack.Engine().Device();
  auto renderer = platform::render::Renderer::CreateOffscreen(device.screenWidth, device.screenHeight);
  if (state.range(0) != 0) stack.Gui().SetRenderer(renderer.get());
  auto crosses = level.Host().Resolve<game::CrossVFXService>();
  auto shines = level.Host().Resolve<game::ShineVFXService>();
  int frame = 0;
  const auto play = [&] {
    if (frame++ % 30 != 0) return;
    const float x = static_cast<float>(frame % 7) - 3.0f;
    crosses->PlayCrossVFX({x, -1.0f, 0.0f}, 1.0f, "-5");
    shines->PlayShineVFX({-x, 1.0f, 0.0f}, 2.0f);
    crosses->PlayCrossBarVFX({x, 2.0f, 0.0f}, 1.0f, 2.0f);
  };
  for (int i = 0; i < 120; ++i) {  // the pools filled and every picture rasterised once
    play();
    level.Frame();
  }
  for (auto _ : state) {
    play();
    level.Frame();
  }
  stack.Gui().SetRenderer(nullptr);
}
// 0: without drawing; 1: drawn offscreen.
BENCHMARK(BM_LevelFrameWithEffectsPlaying)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
