/*
 * Brings a real game host to the point where a regular level is playing, so that a benchmark
 * measures only the frames it runs itself. The constructor starts the host, runs frames until the
 * menu is idle, sets the level number, starts the level and runs frames again until play has
 * begun. Benchmarks then push pointer events and run frames through the same host, which the
 * destructor shuts down before its folder goes.
 */
#include "bench/running_level.h"

#include <unistd.h>

#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "platform/app/log.h"
#include "platform/host/engine_stack.h"
#include "platform/storage/memory_preference_store.h"

namespace hideaway_bench {

game::GameHostOptions HeadlessOptions(const std::filesystem::path& dataDir) {
  auto store = std::make_shared<platform::storage::MemoryPreferenceStore>();
  // Recorded before the host exists, so consent is already in the store when the game first reads
  // it.
  store->SetString("is_gdpr_applied", "true");
  game::GameHostOptions options;
  options.headless = true;
  options.offline = true;
  options.dataDir = dataDir;
  options.contentDir = HIDEAWAY_CONTENT_DIR;
  options.preferenceStore = store;
  return options;
}

RunningLevel::RunningLevel(int number, const std::string& tag)
    : _dataDir(std::filesystem::temp_directory_path() /
               ("hideaway-" + tag + "-bench-" + std::to_string(::getpid()))) {
  platform::Log::SetConsoleEnabled(false);
  std::filesystem::create_directories(_dataDir);
  _host = std::make_unique<game::GameHost>(HeadlessOptions(_dataDir));
  _host->Start();
  auto gameManager = _host->Resolve<game::GameManager>();
  auto transitions = _host->Resolve<game::TransitionManager>();
  auto levels = _host->Resolve<game::LevelManager>();
  // The wait covers the transition as well as the state, because the menu state can be reached
  // while a transition still runs. RunUntil also returns after 20000 frames with the condition
  // unmet.
  RunUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); });
  // The number must be stored before StartRegularLevel, which is given no level of its own.
  _host->Resolve<game::GameFastData>()->LevelNumber()->SetData(number);
  _host->Resolve<game::GameService>()->StartRegularLevel();
  RunUntil([&] { return levels->CurrentLevel() && gameManager->IsGameplay() && !transitions->IsRunning(); });
}

RunningLevel::~RunningLevel() {
  // The order matters: the host is shut down and destroyed while its data folder still exists, and
  // only then is the folder removed.
  _host->Shutdown();
  _host.reset();
  std::filesystem::remove_all(_dataDir);
}

void RunningLevel::Push(platform::input::PointerEvent event) { _host->Stack().Input().Push(event); }

}  // namespace hideaway_bench
