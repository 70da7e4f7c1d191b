#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cstdlib>

#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/tween/tween.h"

namespace platform::tween {

namespace {
TweenSystem* g_current = nullptr;
}

TweenSystem::TweenSystem(platform::app::Engine& engine) : _engine(engine) {
  if (g_current) throw InvalidOperationException("[TweenSystem] Only one tween system may exist at a time");
  g_current = this;
  _phaseHandler = _engine.AddPhaseHandler(platform::app::FramePhase::Tweens, BindWeak(this, &TweenSystem::Update));
}

TweenSystem::~TweenSystem() {
  if (_updateDepth > 0) {
    platform::Log::Error("[TweenSystem] Destroyed from inside a tween callback: UNSUPPORTED, the update still runs");
    std::abort();
  }
  if (platform::app::Engine::Current() == &_engine) _engine.RemovePhaseHandler(_phaseHandler);
  // Releasing a tween destroys its captures, whose destructors may still reach for the system
  // (to kill tweens of a dying object, say); the list stays valid while that happens.
  while (!_tweens.empty()) {
    std::vector<std::shared_ptr<Tween>> tweens = std::move(_tweens);
    _tweens.clear();
    for (const auto& tween : tweens) {
      tween->KillInternal(false);
      tween->Release();
    }
  }
  g_current = nullptr;
}

TweenSystem& TweenSystem::Current() {
  if (!g_current) {
    throw InvalidOperationException("[TweenSystem] No tween system exists: make one over the engine before tweening");
  }
  return *g_current;
}

TweenSystem* TweenSystem::TryCurrent() { return g_current; }

size_t TweenSystem::ActiveCount() const {
  return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const std::shared_ptr<Tween>& t) {
    return t->IsActive() && !t->IsNested();
  }));
}

int TweenSystem::KillAll(bool complete) {
  return ForEachLive(nullptr, [complete](Tween& tween) { tween.Kill(complete); });
}

int TweenSystem::KillTweensOf(const Trackable& target, bool complete) {
  return ForEachLive(&target, [complete](Tween& tween) { tween.Kill(complete); });
}

int TweenSystem::CompleteTweensOf(const Trackable& target, bool withCallbacks) {
  return ForEachLive(&target, [withCallbacks](Tween& tween) { tween.Complete(withCallbacks); });
}

int TweenSystem::RewindTweensOf(const Trackable& target) {
  return ForEachLive(&target, [](Tween& tween) { tween.Rewind(); });
}

void TweenSystem::Add(std::shared_ptr<Tween> tween) { _tweens.push_back(std::move(tween)); }

void TweenSystem::Update() {
  const float scaled = platform::app::Time::DeltaTime();
  const float unscaled = platform::app::Time::UnscaledDeltaTime();
  ++_updateDepth;
  // Tweens made by callbacks are appended and wait for the next frame; nothing leaves the list
  // until Prune, so indices stay valid. The local handle keeps a tween alive while it runs.
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<Tween> tween = _tweens[i];
    if (!tween->IsActive() || tween->IsNested()) continue;
    tween->Advance(tween->UpdateTimeKind() == UpdateTime::Unscaled ? unscaled : scaled);
  }
  --_updateDepth;
  if (_updateDepth == 0) Prune();
}

void TweenSystem::Prune() {
  std::vector<std::shared_ptr<Tween>> dead;
  std::erase_if(_tweens, [&dead](const std::shared_ptr<Tween>& tween) {
    if (tween->IsNested()) return true;  // its sequence owns it now
    if (tween->IsActive()) return false;
    dead.push_back(tween);
    return true;
  });
  // Released only once the list is consistent again: a capture's destructor may make or kill tweens.
  for (const auto& tween : dead) tween->Release();
}

template <typename Action>
int TweenSystem::ForEachLive(const Trackable* target, Action action) {
  int found = 0;
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count && i < _tweens.size(); ++i) {
    const std::shared_ptr<Tween> tween = _tweens[i];
    if (!tween->IsActive() || tween->IsNested()) continue;
    if (target && !tween->IsTargetOf(*target)) continue;
    ++found;
    action(*tween);
  }
  return found;
}

}  // namespace platform::tween
