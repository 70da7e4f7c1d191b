#pragma once
// The game's process: the engine and its layers, the stores and SDK simulations that belong to the
// app, and the one container, in the order start-up and shut-down need them.
//
//   GameHost host(options);
//   host.Start();            // pre-scene hook, settings, start scene: container build and initialise
//   host.Run();              // frames until quit or options.frames, then Shutdown()
//
// Shut-down: focus lost (if still focused), the quit token, pending posts dropped, the container's
// dispose steps; then the container, the scenes, the stores and the SDKs go, in reverse order of
// the members below. Tests drive frames with RunFrame() and read services with Resolve<T>().
#include <memory>
#include <optional>

#include "game/app/host/game_host_options.h"
#include "game/core/platform_services.h"
#include "platform/base/ref.h"
#include "platform/base/tracked.h"
#include "platform/di/container.h"
#include "platform/host/ad_overlay.h"
#include "platform/host/engine_stack.h"
#include "platform/input/input_script.h"

namespace game {

class AutoConsent;

class GameHost : public platform::Trackable {
 public:
  static constexpr int kStartSceneBuildIndex = 0;
  static constexpr const char* kStartSceneName = "Start";
  static constexpr const char* kWindowTitle = "Hideaway";
  static constexpr double kFrameSeconds = 1.0 / 60.0;  // a headless frame at time scale 1
  static constexpr const char* kSdkSimulationFile = "sdk_simulation.json";  // under content/settings/

  explicit GameHost(GameHostOptions options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  void Start();
  void RunFrame();
  // Frames until quit is asked for or options.frames ran; then the screenshot and Shutdown().
  int64_t Run();
  void Shutdown();

  platform::app::Engine& Engine() { return _stack->Engine(); }
  platform::input::InputQueue& Input() { return _stack->Input(); }
  platform::host::AdOverlay& Overlay() { return *_adOverlay; }
  platform::host::EngineStack& Stack() { return *_stack; }
  platform::di::Container& Container() { return *_container; }
  const PlatformServices& Services() const { return _services; }
  platform::app::ManualClock* ManualClock() { return _stack->ManualClock(); }
  template <typename T>
  std::shared_ptr<T> Resolve() {
    return _container->Resolve<T>();
  }

 private:
  void LoadSettings();
  void RunProjectContext();

  GameHostOptions _options;
  std::unique_ptr<platform::host::EngineStack> _stack;
  std::optional<platform::input::InputScript> _script;
  PlatformServices _services;
  platform::TrackedPtr<platform::host::AdOverlay> _adOverlay;
  std::unique_ptr<platform::di::Container> _container;
  std::unique_ptr<AutoConsent> _autoConsent;
  int _tickHandler = 0;
  int _lateTickHandler = 0;
  bool _started = false;
};

}  // namespace game
