// A running regular level: one frame without drawing, one frame drawn offscreen, and the hit test
// of one tap over every item of the largest picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "game/core/host/game_host.h"
#include "game/core/settings/game_play_settings.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "platform/app/log.h"
#include "platform/gui/gui_system.h"
#include "platform/host/engine_stack.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/renderer.h"
#include "platform/storage/memory_preference_store.h"

namespace {

// The game headless with level `number` running and its curtain gone.
class RunningLevel {
 public:
  explicit RunningLevel(int number)
      : _dataDir(std::filesystem::temp_directory_path() / ("hideaway-level-bench-" + std::to_string(::getpid()))) {
    platform::Log::SetConsoleEnabled(false);
    std::filesystem::create_directories(_dataDir);
    auto store = std::make_shared<platform::storage::MemoryPreferenceStore>();
    store->SetString("is_gdpr_applied", "true");
    game::GameHostOptions options;
    options.headless = true;
    options.offline = true;
    options.dataDir = _dataDir;
    options.contentDir = HIDEAWAY_CONTENT_DIR;
    options.preferenceStore = store;
    _host = std::make_unique<game::GameHost>(std::move(options));
    _host->Start();
    auto gameManager = _host->Resolve<game::GameManager>();
    auto transitions = _host->Resolve<game::TransitionManager>();
    auto levels = _host->Resolve<game::LevelManager>();
    RunUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); });
    _host->Resolve<game::GameFastData>()->LevelNumber()->SetData(number);
    _host->Resolve<game::GameService>()->StartRegularLevel();
    RunUntil([&] { return levels->CurrentLevel() && gameManager->IsGameplay() && !transitions->IsRunning(); });
  }
  ~RunningLevel() {
    _host->Shutdown();
    _host.reset();
    std::filesystem::remove_all(_dataDir);
  }

  game::GameHost& Host() { return *_host; }

 private:
  template <typename F>
  void RunUntil(F done) {
    for (int i = 0; i < 20000 && !done(); ++i) _host->RunFrame();
  }

  std::filesystem::path _dataDir;
  std::unique_ptr<game::GameHost> _host;
};

void BM_LevelFrameWithoutDrawing(benchmark::State& state) {
  RunningLevel level(1);
  for (auto _ : state) level.Host().RunFrame();
}
BENCHMARK(BM_LevelFrameWithoutDrawing);

void BM_LevelFrameDrawnOffscreen(benchmark::State& state) {
  RunningLevel level(1);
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
  RunningLevel level(4);  // the orchard: the most birds
  float x = -9.5f;
  for (auto _ : state) {
    auto hits = platform::physics::Physics2D::OverlapPointAll({x, 0.5f});
    benchmark::DoNotOptimize(hits);
    x = x > 9.5f ? -9.5f : x + 0.37f;
  }
}
BENCHMARK(BM_TapHitTestOverTheLargestPicture);

}  // namespace
