#pragma once
// What the benchmarks share: the game started headless and offline over a fresh in-memory store
// with consent already given, and a fixture that plays a regular level with its curtain gone.
//
//   void BM_Something(benchmark::State& state) {
//     hideaway_bench::RunningLevel level(1, "something");
//     for (auto _ : state) level.Frame();
//   }
//
// RunningLevel owns the host and a data folder of its own (named by `tag` and the process id); the
// destructor shuts the host down and removes the folder. One at a time per tag.
#include <filesystem>
#include <memory>
#include <string>

#include "game/app/host/game_host.h"
#include "platform/input/pointer_event.h"

namespace hideaway_bench {

// Headless, offline, the game's content, `dataDir` for its files and a new store per call, so each
// host starts as a device that has only said yes to the consent prompt.
game::GameHostOptions HeadlessOptions(const std::filesystem::path& dataDir);

class RunningLevel {
 public:
  // Starts the game, waits for the menu, then starts regular level `number` and waits until it plays.
  RunningLevel(int number, const std::string& tag);
  ~RunningLevel();
  RunningLevel(const RunningLevel&) = delete;
  RunningLevel& operator=(const RunningLevel&) = delete;

  game::GameHost& Host() { return *_host; }
  void Frame() { _host->RunFrame(); }
  void Push(platform::input::PointerEvent event);

 private:
  template <typename F>
  void RunUntil(F done) {
    for (int i = 0; i < 20000 && !done(); ++i) _host->RunFrame();
  }

  std::filesystem::path _dataDir;
  std::unique_ptr<game::GameHost> _host;
};

}  // namespace hideaway_bench
