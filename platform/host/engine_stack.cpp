/*
 * Builds the engine and its layers in dependency order and takes them down again. The clock is
 * chosen first because it decides how frames are timed; the window and renderer follow only when
 * not headless, and the later layers are built on the engine, the input queue or the UI.
 */
#include "platform/host/engine_stack.h"

#include "platform/base/exceptions.h"
#include "platform/content/content_store.h"

namespace platform::host {

namespace {
std::shared_ptr<app::IClock> MakeClock(const EngineStackOptions& options, app::ManualClock*& manual) {
  std::shared_ptr<app::IClock> clock = options.clock;
  if (!clock) {
    if (options.headless) {
      clock = std::make_shared<app::ManualClock>();
    } else {
      clock = std::make_shared<app::SystemClock>();
    }
  }
  // Found by a cast, so a manual clock supplied in the options counts just like the one made here.
  // The pointer does not own the clock.
  manual = dynamic_cast<app::ManualClock*>(clock.get());
  return clock;
}

app::EngineConfig MakeConfig(const EngineStackOptions& options, const app::ManualClock* manual) {
  app::EngineConfig config;
  config.headless = options.headless;
  // A window on a real clock paces real frames to the target rate; frames on a manual clock
  // (headless, or a window replaying an input script) last exactly as long as asked.
  if (options.headless || manual) {
    config.fixedFrameSeconds = options.headlessFrameSeconds;
  } else {
    config.fixedFrameSeconds.reset();
  }
  return config;
}
}  // namespace

EngineStack::EngineStack(EngineStackOptions options) {
  // This call also fills _manualClock, which MakeConfig reads on the next line, so the two cannot
  // be swapped.
  auto clock = MakeClock(options, _manualClock);
  _engine = std::make_unique<app::Engine>(clock, MakeConfig(options, _manualClock));
  _runtime = MakeTracked<async::Runtime>(*_engine);
  _tweens = MakeTracked<tween::TweenSystem>(*_engine);
  _input = MakeTracked<input::InputQueue>(*_engine);
  if (!options.headless) {
    const auto& device = _engine->Device();
    _renderer = render::Renderer::CreateWindowed(options.windowTitle, device.screenWidth, device.screenHeight);
    if (!_renderer) {
      // The destructor does not run after this throw; the members built so far are destroyed in
      // reverse order.
      throw InvalidOperationException("[EngineStack] The window could not open (the error above says why)");
    }
    _window = MakeTracked<input::Window>(*_engine, *_input, _renderer->NativeWindow());
  }
  _gui = MakeTracked<gui::GuiSystem>(*_engine, _input.get());
  if (_renderer) _gui->SetRenderer(_renderer.get());
  _touch = MakeTracked<touch::TouchInput>(*_engine, *_input);
  _sprites = MakeTracked<scene::SpriteLayer>(*_gui);
  _spriteLibrary = std::make_unique<scene::SpriteLibrary>(std::make_shared<content::ContentStore>(options.contentDir));
  // Level sprites are rasterised for the screen the game runs on, not the 1920-pixel reference.
  _spriteLibrary->SetPixelsPerUnit(
      scene::WorldPixelsPerUnitFor(static_cast<float>(_engine->Device().screenHeight)));
  scene::SpriteLibrary::SetCurrent(_spriteLibrary.get());
  _audio = MakeTracked<audio::AudioSystem>(*_engine);
  _world = MakeTracked<scene::World>(*_engine);
}

EngineStack::~EngineStack() {
  Shutdown();
  _world.reset();
  _audio.reset();
  // Cleared only if it is still this stack's library, so one made current later stays in place.
  if (scene::SpriteLibrary::Current() == _spriteLibrary.get()) scene::SpriteLibrary::SetCurrent(nullptr);
  _spriteLibrary.reset();
  // The remaining members go in reverse order of declaration, from touch back to the engine.
  _sprites.reset();
}

void EngineStack::Shutdown() {
  // Makes a second call harmless, such as the destructor's after an explicit quit.
  if (_engine->IsShutDown()) return;
  _engine->Shutdown();
  _runtime->DropPendingPosts();
}

}  // namespace platform::host
