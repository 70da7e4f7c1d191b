#include "tests/support/engine_layers.h"

namespace testing_support {

EngineLayers::EngineLayers() : _clock(std::make_shared<platform::app::ManualClock>()) {
  _engine = std::make_unique<platform::app::Engine>(_clock, platform::app::EngineConfig{});
  _runtime = std::make_unique<platform::async::Runtime>(*_engine);
  _tweens = std::make_unique<platform::tween::TweenSystem>(*_engine);
  _input = std::make_unique<platform::input::InputQueue>(*_engine);
  _gui = std::make_unique<platform::gui::GuiSystem>(*_engine, _input.get());
  _world = std::make_unique<platform::scene::World>(*_engine);
  _world->RegisterScene(0, "Start", [](platform::scene::Scene&) {});
  _world->RegisterScene(1, "Game", [](platform::scene::Scene&) {});
  _world->LoadScene(0);
}

EngineLayers::~EngineLayers() {
  if (!_engine->IsShutDown()) _engine->Shutdown();
  _runtime->DropPendingPosts();
  _world.reset();
}

void EngineLayers::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->RunFrame();
}

bool EngineLayers::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    _engine->RunFrame();
  }
  return predicate();
}

}  // namespace testing_support
