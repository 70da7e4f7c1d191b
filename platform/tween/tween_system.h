#pragma once
// TweenSystem: owns every live top-level tween and moves them once per frame, in the engine's
// Tweens phase (after component updates). One exists at a time, made over the engine by whoever
// owns the frame loop; To() and Sequence::Create() register with it through Current().
//
//   platform::app::Engine engine(clock, config);
//   platform::tween::TweenSystem tweens(engine);
//   platform::tween::To(get, set, 1.0f, 0.2f);     // moves from the next Tweens phase on
//   engine.RunFrame();
//
// A frame moves each tween by Time::DeltaTime(), so time scale 0 and the unfocused hold freeze
// it, or by Time::UnscaledDeltaTime() for tweens set to UpdateTime::Unscaled. Tweens made during
// the phase wait for the next frame. Dead tweens leave the list at the end of the phase, and
// their functions are released then.
//
// Destruction kills every tween silently (no callback runs, OnKill included) and releases what
// they hold. The system must be destroyed before its engine. UNSUPPORTED: destroying it from
// inside its own update (a tween callback); that aborts with a log line.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/base/ref.h"

namespace platform::app {
class Engine;
}

namespace platform::tween {

class Tween;

class TweenSystem : public Trackable {
 public:
  explicit TweenSystem(platform::app::Engine& engine);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // Throws InvalidOperationException when no system exists.
  static TweenSystem& Current();
  static TweenSystem* TryCurrent();

  // Live top-level tweens; a sequence counts once, with everything inside it.
  size_t ActiveCount() const;

  // Each acts on the live top-level tweens of the target (or all) and returns how many it found.
  int KillAll(bool complete = false);
  int KillTweensOf(const Trackable& target, bool complete = false);
  int CompleteTweensOf(const Trackable& target, bool withCallbacks);
  int RewindTweensOf(const Trackable& target);

 private:
  friend class Tween;

  void Add(std::shared_ptr<Tween> tween);
  void Update();
  void Prune();
  template <typename Action>
  int ForEachLive(const Trackable* target, Action action);

  platform::app::Engine& _engine;
  int _phaseHandler = 0;
  int _updateDepth = 0;
  std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace platform::tween
