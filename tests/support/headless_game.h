#pragma once
// The whole game headless: the real composition root over an in-memory store, a manual clock, a
// temporary data folder and the game's content. Tests step frames and read services and files.
//
//   HeadlessGame game;                       // first run: nothing stored
//   game.Store().SetString("is_gdpr_applied", "true");   // before Start: a later run
//   game.Start();
//   game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu(); });
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/app/host/game_host.h"
#include "game/core/device/i_ethernet_service.h"
#include "game/services/consent/network_status_provider.h"
#include "platform/json/json.h"
#include "platform/storage/memory_preference_store.h"

namespace testing_support {

// Every non-empty line of a JSON-lines file (the analytics log), parsed; none when it does not exist.
std::vector<platform::json::Json> ReadJsonLines(const std::filesystem::path& file);

struct HeadlessGameOptions {
  bool autoConsent = false;
  // A store shared between runs plays one device started twice; empty: a fresh store.
  std::shared_ptr<platform::storage::MemoryPreferenceStore> store;
  // As the binary's --time-scale: every frame makes timeScale/60 s of game time.
  double timeScale = 1.0;
  // The internet connection the game sees; none: the offline run's (never connected).
  std::shared_ptr<game::IEthernetService> ethernet = nullptr;
  // The consent's HTTP check; none: the offline run's (answers NotConnected, opens nothing).
  std::shared_ptr<game::INetworkStatusProvider> networkStatus = nullptr;
  // As the binary's --content-dir; empty: the source tree's content.
  std::filesystem::path contentDir = {};
};

class HeadlessGame {
 public:
  explicit HeadlessGame(HeadlessGameOptions options = {});
  ~HeadlessGame();

  void Start() { _host->Start(); }
  void Step(int frames = 1);
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 1200);
  // The whole frames that make about `seconds` of game time at this game's frame length.
  int FramesFor(double seconds) const;
  void Shutdown() { _host->Shutdown(); }

  template <typename T>
  std::shared_ptr<T> Resolve() {
    return _host->Resolve<T>();
  }
  game::GameHost& Host() { return *_host; }
  platform::storage::MemoryPreferenceStore& Store() { return *_store; }
  const std::filesystem::path& DataDir() const { return _dataDir; }

  // Draws the next frame offscreen (the device's size unless given) and saves it as PNG; sprites
  // load their own textures. False when no renderer could be made or the file not written.
  bool SaveScreenshot(const std::filesystem::path& file, int width = 0, int height = 0);

  // The analytics lines written so far, parsed: {"name": ..., "params": {...}}.
  std::vector<std::string> AnalyticsEventNames() const;
  std::vector<std::string> TechnicalSteps() const;  // step_name of every "technical" line, in order
  std::vector<bool> TechnicalFirstStart() const;

 private:
  std::filesystem::path _dataDir;
  std::shared_ptr<platform::storage::MemoryPreferenceStore> _store;
  std::unique_ptr<game::GameHost> _host;
};

}  // namespace testing_support
