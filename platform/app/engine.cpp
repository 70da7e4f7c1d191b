#include "platform/app/engine.h"

#include <algorithm>

#include "platform/app/time.h"
#include "platform/base/exceptions.h"

namespace platform::app {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(std::shared_ptr<IClock> clock, EngineConfig config)
    : _clock(std::move(clock)), _config(std::move(config)), _handlers(static_cast<size_t>(FramePhase::Count)) {
  if (!_clock) throw ArgumentNullException("clock");
  if (g_current) throw InvalidOperationException("[Engine] Only one engine may run at a time.");
  g_current = this;
  Time::Reset(_clock.get());
  _lastFrameStart = _clock->Now();
}

Engine::~Engine() {
  if (g_current == this) g_current = nullptr;
  Time::Reset(nullptr);
}

Engine* Engine::Current() { return g_current; }

int Engine::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
  const int id = ++_nextHandlerId;
  _handlers[static_cast<size_t>(phase)].push_back({id, std::move(handler)});
  return id;
}

void Engine::RemovePhaseHandler(int id) {
  for (auto& list : _handlers) {
    for (auto& h : list) {
      if (h.id == id) h.removed = true;
    }
  }
}

void Engine::SetScreenSize(int width, int height) {
  _config.device.screenWidth = width;
  _config.device.screenHeight = height;
}

void Engine::SetFocused(bool focused) {
  if (_focused == focused) return;
  _focused = focused;
  OnFocusChanged.Raise(focused);
}

void Engine::BeginFrameTime(std::optional<double> deltaOverride) {
  auto& t = Time::Mutable();
  double delta;
  if (deltaOverride) {
    _clock->WaitUntil(_lastFrameStart + *deltaOverride);
    delta = *deltaOverride;
  } else if (_config.fixedFrameSeconds) {
    _clock->WaitUntil(_lastFrameStart + *_config.fixedFrameSeconds);
    delta = *_config.fixedFrameSeconds;
  } else {
    delta = t.frameCount > 0 ? _clock->Now() - _lastFrameStart : 0.0;
  }
  delta = std::clamp(delta, 0.0, deltaOverride ? *deltaOverride : Time::kMaximumDeltaTime);
  _lastFrameStart = _clock->Now();

  t.unscaledDeltaTime = static_cast<float>(delta);
  // A game without focus runs as a phone in the background: no scaled time passes.
  t.deltaTime = _focused ? static_cast<float>(delta) * t.timeScale : 0.0f;
  t.unscaledTime += delta;
  t.time += t.deltaTime;
  t.frameCount += 1;
}

void Engine::RunFrame(std::optional<double> deltaOverride) {
  if (_shutDown) return;
  if (!_started) {
    _started = true;
    if (auto hook = std::move(_beforeFirstScene)) hook();
  }
  BeginFrameTime(deltaOverride);
  // Handlers added during this frame wait for the next one, in a later phase as in the running one;
  // ids only grow, so the last id handed out before the frame marks the cut.
  const int lastIdBeforeFrame = _nextHandlerId;
  for (auto& list : _handlers) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].removed || list[i].id > lastIdBeforeFrame) continue;
      auto fn = list[i].fn;  // the list may grow while it runs
      fn();
    }
    std::erase_if(list, [](const Handler& h) { return h.removed; });
  }
  // Window mode paces to the target frame rate; fixed frames pace in BeginFrameTime.
  if (!_config.fixedFrameSeconds && !deltaOverride && _targetFrameRate > 0) {
    _clock->WaitUntil(_lastFrameStart + 1.0 / _targetFrameRate);
  }
}

int64_t Engine::Run() {
  int64_t frames = 0;
  while (!_quitRequested && !_shutDown) {
    RunFrame();
    ++frames;
    if (_config.maxFrames && frames >= *_config.maxFrames) _quitRequested = true;
  }
  Shutdown();
  return frames;
}

void Engine::Shutdown() {
  if (_shutDown) return;
  _quitRequested = true;
  SetFocused(false);
  if (!_quitRaised) {
    _quitRaised = true;
    OnQuit.Raise();
  }
  _shutDown = true;
}

}  // namespace platform::app
