/*
 * Builds the engine and its layers in the constructor, then Start loads the settings and opens the
 * start scene, whose callback creates the container and hooks its ticks into the engine's frame
 * phases. Run drives frames until quit is requested and ends in Shutdown, which the destructor
 * calls too. The services struct links the two stages: it must be filled before the container is
 * installed from it.
 */
#include "game/core/host/game_host.h"

#include "game/core/composition_root.h"
#include "game/services/consent/auto_consent.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/json/json_text.h"
#include "platform/json/object_reader.h"
#include "platform/storage/sqlite_preference_store.h"

namespace game {

namespace {
// A clock from the options wins over the headless default. The manual parameter is a second
// result: it borrows the returned clock if that is a ManualClock, and stays null for the system
// clock.
std::shared_ptr<platform::app::IClock> MakeClock(const GameHostOptions& options,
                                                 platform::app::ManualClock*& manual) {
  if (options.clock) {
    manual = dynamic_cast<platform::app::ManualClock*>(options.clock.get());
    return options.clock;
  }
  if (options.headless) {
    auto clock = std::make_shared<platform::app::ManualClock>();
    manual = clock.get();
    return clock;
  }
  return std::make_shared<platform::app::SystemClock>();
}

platform::app::EngineConfig MakeEngineConfig(const GameHostOptions& options) {
  platform::app::EngineConfig config;
  config.headless = options.headless;
  // Headless frames last exactly 1/60 s of a manual clock: runs are fast and repeatable.
  if (!options.headless) config.fixedFrameSeconds.reset();
  return config;
}
}  // namespace

// Each layer takes references to earlier ones, so the creation order matters. Headless runs get
// neither renderer nor window, and later code tests _renderer for that.
GameHost::GameHost(GameHostOptions options) : _options(std::move(options)) {
  auto clock = MakeClock(_options, _manualClock);
  _engine = std::make_unique<platform::app::Engine>(clock, MakeEngineConfig(_options));
  _runtime = std::make_unique<platform::async::Runtime>(*_engine);
  _tweens = std::make_unique<platform::tween::TweenSystem>(*_engine);
  _input = std::make_unique<platform::input::InputQueue>(*_engine);
  if (!_options.headless) {
    const auto& device = _engine->Device();
    _renderer = platform::render::Renderer::CreateWindowed(kWindowTitle, device.screenWidth, device.screenHeight);
    _window = std::make_unique<platform::input::Window>(*_engine, *_input, _renderer->NativeWindow());
  }
  _gui = std::make_unique<platform::gui::GuiSystem>(*_engine, _input.get());
  if (_renderer) _gui->SetRenderer(_renderer.get());
  _world = std::make_unique<platform::scene::World>(*_engine);

  if (_options.inputScript) {
    _script = platform::input::InputScript::LoadFile(*_options.inputScript);
    _script->Attach(*_engine, *_input);
  }

  _services.preferenceStore = _options.preferenceStore
                                  ? _options.preferenceStore
                                  : std::make_shared<platform::storage::SqlitePreferenceStore>(
                                        _options.dataDir / "prefs.sqlite3");
  _services.contentStore = std::make_shared<platform::content::ContentStore>(_options.contentDir);
  // The seed is the default of SdkSimulationSettings, so the host options have no influence on it.
  _services.sdks = std::make_shared<platform::sdk::SdkSuite>(
      platform::sdk::SdkEnvironment::Open(_options.dataDir, platform::sdk::SdkSimulationSettings{}.seed));
  _services.consentSdk = std::make_shared<platform::sdk::ConsentManagementSdk>();
}

// Resetting the container here makes it go before _autoConsent, which is declared after it and
// would otherwise be destroyed first.
GameHost::~GameHost() {
  Shutdown();
  if (_container) _container.reset();
}

// Without a settings file the default-constructed values stand; a missing file is not an error
// here.
void GameHost::LoadSettings() {
  const std::string source = "content/settings/gameplay.json";
  auto file = _services.contentStore->Resolve(GamePlaySettings::kContentKey, {".json"});
  auto settings = std::make_shared<GamePlaySettings>();
  if (file) {
    platform::json::ObjectReader reader(platform::json::LoadFile(*file, source), source);
    *settings = GamePlaySettings::Read(reader);
  }
  _services.gamePlaySettings = settings;
}

void GameHost::RunProjectContext() {
  _container = std::make_unique<platform::di::Container>();
  CompositionRoot::Install(*_container, _services);
  _container->Build();
  // Both handlers capture this and use _container, so their ids are kept for Shutdown to remove
  // them.
  _tickHandler = _engine->AddPhaseHandler(platform::app::FramePhase::Update, [this] { _container->Tick(); });
  _lateTickHandler =
      _engine->AddPhaseHandler(platform::app::FramePhase::LateUpdate, [this] { _container->LateTick(); });
  // Created before Initialize, so it already exists when the services start.
  if (_options.autoConsent) _autoConsent = std::make_unique<AutoConsent>(*_engine, *_input, _container->Resolve<GDRPProvider>());
  _container->Initialize();
}

void GameHost::Start() {
  // A second call does nothing, so the scenes are registered and the container is built only once.
  if (_started) return;
  _started = true;
  LoadSettings();
  // Both scenes are registered before the first load, so game code started by this callback can
  // already ask for the second. Its index 1 and name "Game" must match the constants in
  // SceneManager, which IsMenu compares against.
  _world->RegisterScene(kStartSceneBuildIndex, kStartSceneName, [this](platform::scene::Scene&) {
    platform::scene::GameObject::Create("ProjectContext");
    RunProjectContext();
  });
  // The scene "Game" holds the menu and every level; its content is built by the game at run time.
  _world->RegisterScene(1, "Game", [](platform::scene::Scene&) {});
  _world->LoadScene(kStartSceneBuildIndex);
}

void GameHost::RunFrame() { _engine->RunFrame(); }

int64_t GameHost::Run() {
  int64_t frames = 0;
  std::unique_ptr<platform::render::Renderer> offscreen;
  while (!_engine->IsQuitRequested()) {
    // True for the frame about to run: with options.frames at 3, it turns true when two frames are
    // done.
    const bool last = _options.frames && frames + 1 >= *_options.frames;
    // A headless run draws nothing until now; the renderer has to be attached before the last
    // frame runs, or there would be no picture to save.
    if (last && _options.screenshot && !_renderer) {
      const auto& device = _engine->Device();
      offscreen = platform::render::Renderer::CreateOffscreen(device.screenWidth, device.screenHeight);
      _gui->SetRenderer(offscreen.get());
    }
    _engine->RunFrame();
    ++frames;
    if (last) {
      if (_options.screenshot) {
        auto* renderer = _renderer ? _renderer.get() : offscreen.get();
        // A failed save is only logged, and the run still ends normally. If quit is requested
        // before the last frame, no screenshot is taken.
        if (!renderer || !renderer->SaveScreenshot(*_options.screenshot)) {
          platform::Log::Error("[GameHost] Could not save the screenshot to " + _options.screenshot->string());
        }
      }
      _engine->RequestQuit();
    }
  }
  Shutdown();
  // The offscreen renderer is local and dies on return, so the GUI must let go of its pointer
  // first.
  if (offscreen) _gui->SetRenderer(nullptr);
  return frames;
}

void GameHost::Shutdown() {
  // Makes repeated calls harmless: after Run has shut down, the destructor's call returns here.
  if (!_engine || _engine->IsShutDown()) return;
  _engine->Shutdown();
  _runtime->DropPendingPosts();
  // The container is null if the start scene never ran its callback. The tick handlers are removed
  // before Dispose so that no frame phase can tick disposed services.
  if (_container) {
    _engine->RemovePhaseHandler(_tickHandler);
    _engine->RemovePhaseHandler(_lateTickHandler);
    _container->Dispose();
  }
  // Comes after the dispose steps so that objects they destroyed are flushed as well.
  _world->FlushDestroyed();
}

}  // namespace game
