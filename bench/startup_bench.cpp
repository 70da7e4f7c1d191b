// Headless start-up: from the container build to the first menu frame (the loading screen gone).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "game/core/host/game_host.h"
#include "game/core/states/game_manager.h"
#include "game/ui/loading/infinity_loading.h"
#include "platform/app/log.h"
#include "platform/storage/memory_preference_store.h"

namespace {

void BM_StartupToFirstMenuFrame(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  const auto dataDir = std::filesystem::temp_directory_path() / ("hideaway-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dataDir);
  int64_t frames = 0;
  for (auto _ : state) {
    auto store = std::make_shared<platform::storage::MemoryPreferenceStore>();
    store->SetString("is_gdpr_applied", "true");
    game::GameHostOptions options;
    options.headless = true;
    options.offline = true;
    options.dataDir = dataDir;
    options.contentDir = HIDEAWAY_CONTENT_DIR;
    options.preferenceStore = store;
    game::GameHost host(std::move(options));
    host.Start();
    auto gameManager = host.Resolve<game::GameManager>();
    auto loading = host.Resolve<game::InfinityLoading>();
    while (!(gameManager->IsMenu() && !loading->IsShowing()) && frames < 100000) {
      host.RunFrame();
      ++frames;
    }
    host.Shutdown();
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  std::filesystem::remove_all(dataDir);
  platform::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
