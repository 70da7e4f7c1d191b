// A running regular level's frame while the camera is dragged by one finger, and while it is
// pinched by two, the fingers fed through the input queue as the mouse and touch screen feed them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "game/core/host/game_host.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "platform/app/log.h"
#include "platform/host/engine_stack.h"
#include "platform/input/pointer_event.h"
#include "platform/storage/memory_preference_store.h"

namespace {

using platform::input::PointerEvent;

// The game headless with level 1 running and its curtain gone.
class CameraLevel {
 public:
  CameraLevel()
      : _dataDir(std::filesystem::temp_directory_path() / ("hideaway-camera-bench-" + std::to_string(::getpid()))) {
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
    _host->Resolve<game::GameFastData>()->LevelNumber()->SetData(1);
    _host->Resolve<game::GameService>()->StartRegularLevel();
    RunUntil([&] { return levels->CurrentLevel() && gameManager->IsGameplay() && !transitions->IsRunning(); });
  }
  ~CameraLevel() {
    _host->Shutdown();
    _host.reset();
    std::filesystem::remove_all(_dataDir);
  }

  void Push(PointerEvent event) { _host->Stack().Input().Push(event); }
  void Frame() { _host->RunFrame(); }

 private:
  template <typename F>
  void RunUntil(F done) {
    for (int i = 0; i < 20000 && !done(); ++i) _host->RunFrame();
  }

  std::filesystem::path _dataDir;
  std::unique_ptr<game::GameHost> _host;
};

// The finger swings 200 px to and fro about the screen centre, so the camera keeps moving.
void BM_CameraFrameWhileDragging(benchmark::State& state) {
  CameraLevel level;
  level.Push({PointerEvent::Down, 0, {270, 480}});
  level.Frame();
  int frame = 0;
  for (auto _ : state) {
    const float x = 170.0f + static_cast<float>(frame % 40 < 20 ? frame % 20 : 20 - frame % 20) * 10.0f;
    level.Push({PointerEvent::Move, 0, {x, 480}});
    level.Frame();
    ++frame;
  }
  level.Push({PointerEvent::Up, 0, {270, 480}});
  level.Frame();
}
BENCHMARK(BM_CameraFrameWhileDragging);

// Two fingers open and close about a point off the centre: zoom, relative move and clamp each frame.
void BM_CameraFrameWhilePinching(benchmark::State& state) {
  CameraLevel level;
  level.Push({PointerEvent::Down, 0, {200, 400}});
  level.Push({PointerEvent::Down, 1, {300, 400}});
  level.Frame();
  int frame = 0;
  for (auto _ : state) {
    const float spread = 100.0f + static_cast<float>(frame % 60 < 30 ? frame % 30 : 30 - frame % 30) * 8.0f;
    level.Push({PointerEvent::Move, 0, {250.0f - spread * 0.5f, 400}});
    level.Push({PointerEvent::Move, 1, {250.0f + spread * 0.5f, 400}});
    level.Frame();
    ++frame;
  }
  level.Push({PointerEvent::Up, 0, {200, 400}});
  level.Push({PointerEvent::Up, 1, {300, 400}});
  level.Frame();
}
BENCHMARK(BM_CameraFrameWhilePinching);

}  // namespace
