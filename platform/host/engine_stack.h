#pragma once
// The engine with every layer the game runs on, made and torn down in the one order that works:
// engine, tasks, tweens, input, (window and its renderer), UI, sprites, audio, scenes. The stack's
// SpriteLibrary (sprites by key for templates) is current while the stack lives. Scenes go first at the end,
// since their objects use the layers made before them.
//
//   EngineStack stack({.headless = true});          // a manual clock with fixed frames
//   stack.World().RegisterScene(0, "Start", ...);
//   stack.Engine().RunFrame();
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_system.h"
#include "platform/async/runtime.h"
#include "platform/base/tracked.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_queue.h"
#include "platform/input/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/sprite_layer.h"
#include "platform/scene/sprite_library.h"
#include "platform/scene/world.h"
#include "platform/touch/touch_input.h"
#include "platform/tween/tween_system.h"

namespace platform::host {

struct EngineStackOptions {
  bool headless = true;
  std::string windowTitle = "Hideaway";
  // Empty: a manual clock when headless (frames of exactly headlessFrameSeconds), the system clock in a
  // window.
  std::shared_ptr<app::IClock> clock;
  // The game time a headless frame makes; a longer frame plays the game faster per frame.
  double headlessFrameSeconds = 1.0 / 60.0;
  // Where the sprite library finds sprites by key.
  std::filesystem::path contentDir;
};

class EngineStack {
 public:
  explicit EngineStack(EngineStackOptions options);
  ~EngineStack();
  EngineStack(const EngineStack&) = delete;
  EngineStack& operator=(const EngineStack&) = delete;

  app::Engine& Engine() { return *_engine; }
  async::Runtime& Runtime() { return *_runtime; }
  input::InputQueue& Input() { return *_input; }
  gui::GuiSystem& Gui() { return *_gui; }
  touch::TouchInput& Touch() { return *_touch; }
  audio::AudioSystem& Audio() { return *_audio; }
  scene::World& World() { return *_world; }
  scene::SpriteLibrary& Sprites() { return *_spriteLibrary; }
  // The window's renderer; null when headless.
  render::Renderer* WindowRenderer() { return _renderer.get(); }
  // The window's event pump (its back key); null when headless.
  input::Window* WindowEvents() { return _window.get(); }
  // The clock when it is a manual one (headless and tests), else null.
  app::ManualClock* ManualClock() { return _manualClock; }

  // Quit as a closed window does: focus lost, the quit token, then pending posts dropped.
  void Shutdown();

 private:
  app::ManualClock* _manualClock = nullptr;
  std::unique_ptr<app::Engine> _engine;
  TrackedPtr<async::Runtime> _runtime;
  TrackedPtr<tween::TweenSystem> _tweens;
  TrackedPtr<input::InputQueue> _input;
  TrackedPtr<render::Renderer> _renderer;
  TrackedPtr<input::Window> _window;
  TrackedPtr<gui::GuiSystem> _gui;
  TrackedPtr<touch::TouchInput> _touch;  // fingers and pinches from the input queue
  TrackedPtr<scene::SpriteLayer> _sprites;  // sprites join the UI's draw list
  std::unique_ptr<scene::SpriteLibrary> _spriteLibrary;
  TrackedPtr<audio::AudioSystem> _audio;
  TrackedPtr<scene::World> _world;
};

}  // namespace platform::host
