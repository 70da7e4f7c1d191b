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

#include "game/core/host/game_host_options.h"
#include "game/core/platform_services.h"
#include "platform/app/engine.h"
#include "platform/async/runtime.h"
#include "platform/di/container.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_queue.h"
#include "platform/input/input_script.h"
#include "platform/input/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_system.h"

namespace game {

class AutoConsent;

class GameHost {
 public:
  static constexpr int kStartSceneBuildIndex = 0;
  static constexpr const char* kStartSceneName = "Start";
  static constexpr const char* kWindowTitle = "Hideaway";

  explicit GameHost(GameHostOptions options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  void Start();
  void RunFrame();
  // Frames until quit is asked for or options.frames ran; then the screenshot and Shutdown().
  int64_t Run();
  void Shutdown();

  // False when the last frame should be drawn (a screenshot) or a window shows.
  bool SaveScreenshot(const std::filesystem::path& file);

  platform::app::Engine& Engine() { return *_engine; }
  platform::input::InputQueue& Input() { return *_input; }
  platform::di::Container& Container() { return *_container; }
  const PlatformServices& Services() const { return _services; }
  platform::app::ManualClock* ManualClock() { return _manualClock; }
  template <typename T>
  std::shared_ptr<T> Resolve() {
    return _container->Resolve<T>();
  }

 private:
  void LoadSettings();
  void RunProjectContext();

  GameHostOptions _options;
  platform::app::ManualClock* _manualClock = nullptr;
  std::unique_ptr<platform::app::Engine> _engine;
  std::unique_ptr<platform::async::Runtime> _runtime;
  std::unique_ptr<platform::tween::TweenSystem> _tweens;
  std::unique_ptr<platform::input::InputQueue> _input;
  std::unique_ptr<platform::render::Renderer> _renderer;
  std::unique_ptr<platform::input::Window> _window;
  std::unique_ptr<platform::gui::GuiSystem> _gui;
  // The scenes go before the layers their objects use.
  std::unique_ptr<platform::scene::World> _world;
  std::optional<platform::input::InputScript> _script;
  PlatformServices _services;
  std::unique_ptr<platform::di::Container> _container;
  std::unique_ptr<AutoConsent> _autoConsent;
  int _tickHandler = 0;
  int _lateTickHandler = 0;
  bool _started = false;
};

}  // namespace game
