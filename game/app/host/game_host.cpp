#include "game/app/host/game_host.h"

#include "game/app/composition_root.h"
#include "game/app/host/auto_consent.h"
#include "game/core/time/threading_utils.h"
#include "game/level/data/game_play_settings.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/l10n/string_tables.h"
#include "platform/l10n/system_language.h"
#include "platform/storage/sqlite_preference_store.h"

namespace game {

GameHost::GameHost(GameHostOptions options) : _options(std::move(options)) {
  if (_options.inputScript) _script = platform::input::InputScript::LoadFile(*_options.inputScript);
  std::shared_ptr<platform::app::IClock> clock = _options.clock;
  // A script names frames, so a window that plays one steps fixed frames on a manual clock: each tap
  // lands on the moment it was written for, however long a frame takes to draw.
  if (!clock && _script && !_options.headless) clock = std::make_shared<platform::app::ManualClock>();
  _stack = std::make_unique<platform::host::EngineStack>(
      platform::host::EngineStackOptions{.headless = _options.headless,
                                         .windowTitle = kWindowTitle,
                                         .clock = clock,
                                         .headlessFrameSeconds = _options.timeScale * kFrameSeconds,
                                         .contentDir = _options.contentDir});

  if (_script) {
    // In a window the script's taps come through SDL and the window's pump, as a player's clicks do.
    if (auto* window = _stack->Window()) {
      _script->Attach(_stack->Engine(), *window);
    } else {
      _script->Attach(_stack->Engine(), _stack->Input());
    }
  }

  _services.preferenceStore = _options.preferenceStore
                                  ? _options.preferenceStore
                                  : std::make_shared<platform::storage::SqlitePreferenceStore>(
                                        _options.dataDir / "prefs.sqlite3");
  _services.contentStore = std::make_shared<platform::content::ContentStore>(_options.contentDir);
  const auto simulation = platform::sdk::LoadSdkSimulationSettings(
      _options.contentDir / "settings" / kSdkSimulationFile, !_options.headless);
  _services.sdks = std::make_shared<platform::sdk::SdkSuite>(
      platform::sdk::SdkEnvironment::Open(_options.dataDir, simulation.seed), simulation);
  _services.sdks->Backend()->RemoteConfig().SetServerValues(
      platform::sdk::LoadRemoteConfigServer((_options.contentDir / "sim" / "remote_config_server.json").string()));
  // Drawn over the game in the window; headless it still takes the input a shown ad covers.
  _adOverlay = platform::MakeTracked<platform::host::AdOverlay>(_stack->Gui(), _stack->Input(), _stack->Window(),
                                                                _services.sdks->Mediation());
  _services.consentSdk = std::make_shared<platform::sdk::ConsentManagementSdk>();
  _services.offline = _options.offline;
}

GameHost::~GameHost() {
  Shutdown();
  _container.reset();
  _adOverlay.reset();
}

void GameHost::LoadSettings() {
  // Every settings file is parsed now, so a broken one stops the start before any service exists.
  _services.settings = SettingsCatalogue::Load(_services.contentStore);
  // The gameplay settings load every regular level config with them: read now for the same reason.
  _services.settings->Get<GamePlaySettings>();
}

void GameHost::RunProjectContext() {
  _container = std::make_unique<platform::di::Container>();
  if (_options.beforeInstall) _options.beforeInstall(*_container);
  CompositionRoot::Install(*_container, _services);
  _container->Build();
  auto& engine = _stack->Engine();
  _tickHandler = engine.AddPhaseHandler(platform::app::FramePhase::Update,
                                        platform::BindWeak(this, [](GameHost& host) { host._container->Tick(); }));
  _lateTickHandler = engine.AddPhaseHandler(
      platform::app::FramePhase::LateUpdate,
      platform::BindWeak(this, [](GameHost& host) { host._container->LateTick(); }));
  if (_options.autoConsent) {
    _autoConsent = std::make_unique<AutoConsent>(engine, _stack->Input(), _container->Resolve<GDPRDialogOpener>());
  }
  _container->Initialize();
}

void GameHost::Start() {
  if (_started) return;
  _started = true;
  ThreadingUtils::MainThreadInitialize();
  LoadSettings();
  _services.stringTables =
      platform::l10n::StringTables::Load(*_services.contentStore, {platform::l10n::SystemLanguageCode()});
  auto& world = _stack->World();
  world.RegisterScene(kStartSceneBuildIndex, kStartSceneName,
                      platform::BindWeak(this, [](GameHost& host, platform::scene::Scene&) {
                        platform::scene::GameObject::Create("ProjectContext");
                        host.RunProjectContext();
                      }));
  // The scene "Game" holds the menu and every level; its content is built by the game at run time.
  world.RegisterScene(1, "Game", [](platform::scene::Scene&) {});
  world.LoadScene(kStartSceneBuildIndex);
}

void GameHost::RunFrame() { _stack->Engine().RunFrame(); }

int64_t GameHost::Run() {
  auto& engine = _stack->Engine();
  auto& gui = _stack->Gui();
  int64_t frames = 0;
  platform::TrackedPtr<platform::render::Renderer> offscreen;
  auto* windowRenderer = _stack->WindowRenderer();
  while (!engine.IsQuitRequested()) {
    const bool last = _options.frames && frames + 1 >= *_options.frames;
    if (last && _options.screenshot) {
      if (windowRenderer) {
        // A presented window buffer is undefined, so the window saves its frame just before presenting.
        windowRenderer->RequestScreenshot(*_options.screenshot);
      } else {
        // Headless, only the frame a screenshot wants is drawn.
        const auto& device = engine.Device();
        offscreen = platform::render::Renderer::CreateOffscreen(device.screenWidth, device.screenHeight);
        gui.SetRenderer(offscreen.get());
      }
    }
    engine.RunFrame();
    ++frames;
    if (last) {
      if (_options.screenshot) {
        const bool saved = windowRenderer ? !windowRenderer->HasPendingScreenshot()
                                          : offscreen && offscreen->SaveScreenshot(*_options.screenshot);
        if (!saved) {
          platform::Log::Error("[GameHost] Could not save the screenshot to " + _options.screenshot->string());
        }
      }
      engine.RequestQuit();
    }
  }
  Shutdown();
  if (offscreen) gui.SetRenderer(nullptr);
  return frames;
}

void GameHost::Shutdown() {
  if (!_stack || _stack->Engine().IsShutDown()) return;
  _stack->Shutdown();
  if (_container) {
    _stack->Engine().RemovePhaseHandler(_tickHandler);
    _stack->Engine().RemovePhaseHandler(_lateTickHandler);
    _container->Dispose();
  }
  _stack->World().FlushDestroyed();
}

}  // namespace game
