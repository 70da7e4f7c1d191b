/*
 * Configures, controls and ends a tween, while the play head it drives through MoveTo, Go and
 * Finish sits in tween_motion.cpp. Complete, Rewind, Play and Pause return if the tween is dead,
 * then refuse if it is nested, then act. Complete, Rewind and KillInternal raise _generation,
 * which makes IsCurrent false for a move already under way, so that move stops at its next check.
 * A dead tween may still hold functions until TweenSystem calls Release.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/tween/tween_system.h"

namespace platform::tween {

Tween::Tween(double duration, Ease ease) : _duration(duration), _ease(ease) {}

Tween::~Tween() = default;

void Tween::Track(const std::shared_ptr<Tween>& tween) { TweenSystem::Current().Add(tween); }

// Keeps the address for matching and a weak life token for liveness, so the tween does not keep
// its target alive.
Tween& Tween::SetTarget(const Trackable& target) {
  _target = &target;
  _targetLife = target.LifeToken();
  _hasTarget = true;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  _ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    throw ArgumentException(Format("[Tween] SetDelay({0}): a delay is a finite number of seconds >= 0", seconds));
  }
  ThrowIfNested("SetDelay");
  if (_started) throw InvalidOperationException("[Tween] SetDelay after the tween started: set it where the tween is made");
  _delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (loops < kEndless) throw ArgumentException(Format("[Tween] SetLoops({0}): loops are kEndless (-1) or >= 0", loops));
  ThrowIfNested("SetLoops");
  if (_started) throw InvalidOperationException("[Tween] SetLoops after the tween started: set it where the tween is made");
  // Span multiplies by _loops, so 0 is stored as 1: with a 2 second cycle and no delay,
  // SetLoops(0) spans 2 seconds.
  _loops = loops == 0 ? 1 : loops;
  _loopType = type;
  return *this;
}

Tween& Tween::SetUpdate(UpdateTime time) {
  _updateTime = time;
  return *this;
}

// Callbacks given to a dead tween are dropped at once: nothing would release them later, and a
// capture of the tween's own handle would then leak a cycle.
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (_active) _onComplete = callback ? std::make_shared<std::function<void()>>(std::move(callback)) : nullptr;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (_active) _onUpdate = callback ? std::make_shared<std::function<void()>>(std::move(callback)) : nullptr;
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (_active) _onKill = callback ? std::make_shared<std::function<void()>>(std::move(callback)) : nullptr;
  return *this;
}

void Tween::Kill(bool complete) {
  if (!_active) return;
  const auto self = shared_from_this();
  if (complete) {
    ThrowIfNested("Kill(true)");
    Complete(false);
  }
  // Complete may already have killed the tween, and then this does nothing; it still kills one
  // that a callback rewound on the way.
  KillInternal(true);
}

void Tween::Complete(bool withCallbacks) {
  if (!_active) return;
  ThrowIfNested("Complete");
  const auto self = shared_from_this();
  if (KillIfTargetGone()) return;
  const Callbacks callbacks = withCallbacks ? Callbacks::Run : Callbacks::Skip;
  if (std::isinf(Span())) {
    CompleteEndless(withCallbacks);
  } else if (_started && _time >= Span()) {
    // Only a callback of a move that is heading for the end gets here. Taking the move over
    // keeps it from running further callbacks; the steps it had not reached yet still jump to
    // their ends (a sequence places every step by its own time, whatever the move came from).
    const uint64_t generation = ++_generation;
    if (!Go(kBeforeStart, TimelineAt(EndPoint()), Callbacks::Skip, generation)) return;
    Run(_onUpdate);
    if (IsCurrent(generation)) Finish(callbacks, generation);
  } else {
    MoveTo(Span(), callbacks);
  }
}

void Tween::Rewind() {
  if (!_active) return;
  ThrowIfNested("Rewind");
  const auto self = shared_from_this();
  if (KillIfTargetGone()) return;
  ++_generation;
  _playing = false;
  _complete = false;
  // Before the first reach no start value has been read, so there is nothing to write back.
  if (_started) DoRewind();
  _time = 0.0;
  // Makes the next move enter its cycle from kBeforeStart, as on the first play.
  _cycleStartPending = true;
}

void Tween::Play() {
  if (!_active) return;
  ThrowIfNested("Play");
  _playing = true;
}

void Tween::Pause() {
  if (!_active) return;
  ThrowIfNested("Pause");
  _playing = false;
}

void Tween::Restart() {
  Rewind();
  Play();
}

bool Tween::IsTargetOf(const Trackable& target) const {
  // The life token tells a new object apart from a dead one that lived at the same address.
  return _hasTarget && _target == &target && !_targetLife.owner_before(target.LifeToken()) &&
         !target.LifeToken().owner_before(_targetLife);
}

// A tween without a target counts as alive; with one, an expired token and a token marked dead
// both mean it is gone.
bool Tween::IsTargetAlive() const {
  if (!_hasTarget) return true;
  const auto life = _targetLife.lock();
  return life && life->alive;
}

float Tween::Elapsed() const { return static_cast<float>(std::max(0.0, _time - _delay)); }

// The end is answered from _loops, not by division, so rounding cannot lose the last cycle. Before
// the end, a delay of 1, a duration of 2 and a _time of 6 give floor(5 / 2) = 2.
int Tween::CompletedLoops() const {
  if (!_started) return 0;
  if (_time >= Span()) return std::max(_loops, 1);
  if (_duration <= 0.0) return 0;
  return static_cast<int>(std::floor(std::max(0.0, _time - _delay) / _duration));
}

// Skips the nested check that Rewind makes and leaves _playing as it is, since the parent sequence
// moves the tween.
void Tween::RewindFromParent() {
  if (!_active || !_started) return;
  if (KillIfTargetGone()) return;
  ++_generation;
  DoRewind();
  _time = 0.0;
  _cycleStartPending = true;
}

bool Tween::DriveFromParent(double localTime, Callbacks callbacks) {
  if (!_active) return false;
  if (KillIfTargetGone()) return false;
  return MoveTo(localTime, callbacks);
}

// Clears _active first, so a kill from inside DoKill or OnKill returns at once. The callback is
// moved out before it runs, which keeps it to one call; with `notify` false it is dropped without
// running.
void Tween::KillInternal(bool notify) {
  if (!_active) return;
  _active = false;
  _playing = false;
  ++_generation;
  DoKill(notify);
  Callback onKill = std::move(_onKill);
  _onKill.reset();
  if (notify) Run(onKill);
}

void Tween::Release() {
  _onComplete.reset();
  _onUpdate.reset();
  _onKill.reset();
  DoRelease();
}

void Tween::ThrowIfNested(const char* operation) const {
  if (_nested) {
    throw InvalidOperationException(
        Format("[Tween] {0} on a tween inside a sequence: drive the sequence instead", operation));
  }
}

bool Tween::KillIfTargetGone() {
  if (IsTargetAlive()) return false;
  KillInternal(true);
  return true;
}

void Tween::Run(Callback callback) {
  if (callback && *callback) (*callback)();
}

}  // namespace platform::tween
