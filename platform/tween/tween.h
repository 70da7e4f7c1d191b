#pragma once
// Tween: the shared handle to one animation on the tween system's timeline. A value tween (from
// To(), see tweens.h) or a Sequence (sequence.h) is a Tween.
//
//   auto fade = platform::tween::To([&] { return group.Alpha(); },
//                                   [&](float a) { group.SetAlpha(a); }, 1.0f, 0.2f);
//   fade->SetTarget(group).SetDelay(0.1f).OnComplete([weak] { ... });
//   ...
//   fade->Complete(false);             // jump to the end value, no callbacks, and die
//
// Life of a tween:
// - It plays from creation: the tween system moves it from its next update on (a tween created
//   while the tweens run waits for the next frame). Its start value is read when it first updates
//   after its delay, never at creation. The update that reaches the end writes the exact end value,
//   runs OnUpdate, then OnComplete, then the tween dies (OnKill).
// - Kill(false) stops it where it is and runs no callback but OnKill. Kill(true) first jumps to the
//   end values, still without OnComplete. Complete(withCallbacks) jumps to the end values and runs
//   appended callbacks and OnComplete only when asked; completing an endless loop finishes the
//   running cycle and kills it. Rewind() returns to the start values (delay included) and pauses;
//   Play() resumes, Restart() rewinds and plays.
// - With a target (SetTarget), the tween dies silently (OnKill only) as soon as the target is no
//   longer alive; every update and every Complete/Rewind checks first, so a dead target is never
//   written. KillTweensOf/CompleteTweensOf/RewindTweensOf act on the top-level tweens of a target.
// - A killed tween never runs again; its handle stays valid and reads IsActive() == false. Its
//   functions and captures are released at the end of the frame's tween update, or when the tween
//   system is destroyed, which kills every tween without running any callback (OnKill included).
//
// Re-entrancy: every callback, getter and setter may kill or create tweens, complete, rewind or
// kill the tween that runs it, or destroy the target. Callbacks run from a local copy, and after
// each call the tween checks that it is still alive and that no nested Complete/Rewind/Kill took
// over; if one did, the outer move stops at once. Complete or Rewind re-entered from a callback of
// the same tween starts from the point the interrupted move was heading for, so callbacks that lay
// between the running one and that point in this frame are skipped rather than run twice.
//
// OnKill is meant for bookkeeping such as awaiters; it runs even when the tween dies silently, so
// it must not touch the target.
//
// UNSUPPORTED (throws InvalidOperationException): changing the delay or loops after the tween
// started or once it is inside a sequence; Complete, Rewind, Play, Pause or Kill(true) on a tween
// inside a sequence (drive the sequence).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/ref.h"
#include "platform/tween/ease.h"

namespace platform::tween {

enum class LoopType {
  Restart,  // every cycle starts again from the start values
  Yoyo,     // odd cycles play backwards
};

enum class UpdateTime {
  Scaled,    // Time::DeltaTime(): frozen by time scale 0 and while the window has no focus
  Unscaled,  // Time::UnscaledDeltaTime()
};

class Sequence;
class TweenSystem;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  static constexpr int kEndless = -1;

  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetTarget(const Trackable& target);
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `loops` counts whole cycles: 1 (or 0) plays once, kEndless never ends by itself.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUpdate(UpdateTime time);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);  // after every write of values, completion included
  Tween& OnKill(std::function<void()> callback);    // once, whenever the tween dies

  void Kill(bool complete = false);
  void Complete(bool withCallbacks = false);
  void Rewind();
  void Play();
  void Pause();
  void Restart();

  bool IsActive() const { return _active; }
  bool IsPlaying() const { return _active && _playing && !_complete; }
  bool IsComplete() const { return _complete; }
  bool IsNested() const { return _nested; }
  bool HasStarted() const { return _started; }
  bool HasTarget() const { return _hasTarget; }
  bool IsTargetOf(const Trackable& target) const;
  bool IsTargetAlive() const;

  // Seconds played after the delay, over every cycle.
  float Elapsed() const;
  // Seconds of one cycle, without the delay.
  float Duration() const { return static_cast<float>(_duration); }
  float Delay() const { return static_cast<float>(_delay); }
  int Loops() const { return _loops; }
  int CompletedLoops() const;
  UpdateTime UpdateTimeKind() const { return _updateTime; }

 protected:
  enum class Callbacks { Run, Skip };

  Tween(double duration, Ease ease);

  // Adds a freshly made tween to the current tween system (throws when there is none).
  static void Track(const std::shared_ptr<Tween>& tween);

  // Reads the start values; runs once, when the tween is first reached after its delay.
  virtual void DoStartup() = 0;
  // Shows the tween at `position` seconds into one cycle, coming from `previous` (kBeforeStart
  // when a cycle begins). Returns false when the tween died or a nested call took over.
  virtual bool DoGoto(double previous, double position, Callbacks callbacks) = 0;
  // A Restart loop begins its next cycle.
  virtual void DoRestartCycle() {}
  // Writes the start values back.
  virtual void DoRewind() = 0;
  // The tween died; `notify` tells whether OnKill callbacks run.
  virtual void DoKill(bool /*notify*/) {}
  // Drops every function the tween holds, so captured objects (and cycles through them) go.
  virtual void DoRelease() {}

  void SetDuration(double duration) { _duration = duration; }
  double CycleSeconds() const { return _duration; }
  Ease CurrentEase() const { return _ease; }
  uint64_t Generation() const { return _generation; }
  bool IsCurrent(uint64_t generation) const { return _active && _generation == generation; }
  // For sequences: a tween reached at its start must see its start again after a rewind.
  void RewindFromParent();
  // For sequences: moves a nested tween to `localTime` seconds from its own start, delay included.
  bool DriveFromParent(double localTime, Callbacks callbacks);
  // Delay plus every cycle; infinite for an endless loop.
  double Span() const;
  void KillInternal(bool notify);
  void Release();
  void ThrowIfNested(const char* operation) const;

  static constexpr double kBeforeStart = -1.0;

  using Callback = std::shared_ptr<std::function<void()>>;
  static void Run(Callback callback);  // by value: the callback may replace itself while it runs

 private:
  friend class Sequence;
  friend class TweenSystem;

  struct CyclePoint {
    int64_t cycle;
    double position;
  };

  // The top-level step of one frame.
  void Advance(float deltaTime);
  bool MoveTo(double to, Callbacks callbacks);
  bool MoveForward(CyclePoint from, CyclePoint to, Callbacks callbacks, uint64_t generation);
  bool MoveBackward(CyclePoint from, CyclePoint to, Callbacks callbacks, uint64_t generation);
  bool Go(double previous, double position, Callbacks callbacks, uint64_t generation);
  void CompleteEndless(bool withCallbacks);
  void Finish(Callbacks callbacks, uint64_t generation);
  bool KillIfTargetGone();
  CyclePoint CycleAt(double total) const;
  CyclePoint EndPoint() const;
  double TimelineAt(CyclePoint point) const;

  double _duration;
  double _delay = 0.0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  Ease _ease;
  UpdateTime _updateTime = UpdateTime::Scaled;

  const Trackable* _target = nullptr;  // compared by address only, never dereferenced
  std::weak_ptr<detail::LifeToken> _targetLife;
  bool _hasTarget = false;

  Callback _onComplete;
  Callback _onUpdate;
  Callback _onKill;

  double _time = 0.0;  // seconds from the start, delay included
  uint64_t _generation = 0;
  bool _active = true;
  bool _playing = true;
  bool _started = false;
  bool _complete = false;
  bool _nested = false;
  bool _cycleStartPending = false;
};

}  // namespace platform::tween
