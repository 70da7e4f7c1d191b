// Headless start-up: from the container build to the first menu frame (the loading screen gone).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "bench/running_level.h"
#include "game/app/host/game_host.h"
#include "game/core/states/game_manager.h"
#include "game/ui/loading/infinity_loading.h"
#include "platform/app/log.h"

namespace {

void BM_StartupToFirstMenuFrame(benchmark::State& state) {
  // Console logging is off for the whole measurement, so writing to the terminal does not count as
  // start-up time.
  platform::Log::SetConsoleEnabled(false);
  // The process id keeps two benchmark processes running at once out of each other's folder.
  const auto dataDir = std::filesystem::temp_directory_path() / ("hideaway-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dataDir);
  int64_t frames = 0;
  for (auto _ : state) {
    game::GameHost host(hideaway_bench::HeadlessOptions(dataDir));
    host.Start();
    auto gameManager = host.Resolve<game::GameManager>();
    auto loading = host.Resolve<game::InfinityLoading>();
    // Both conditions are needed: the menu state can be reached while the loading screen still
    // covers it.
    while (!(gameManager->IsMenu() && !loading->IsShowing()) && frames < 100000) {
      host.RunFrame();
      ++frames;
    }
    host.Shutdown();
  }
  // kAvgIterations divides the total by the iterations, so 900 frames over 3 starts are reported
  // as 300.
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  std::filesystem::remove_all(dataDir);
  platform::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
