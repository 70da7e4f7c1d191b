// The play head of Tween: how a move crosses the delay, cycles, loops and the end. The rest of the
// class (settings, control, life) is in tween.cpp.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/tween.h"

namespace platform::tween {

namespace {

// A looping tween crosses at most this many cycles in one move. A longer jump (a tiny cycle under
// a huge frame) lands on the right cycle without replaying the ones in between.
constexpr int64_t kMaxCyclesPerMove = 1000;

}  // namespace

double Tween::Span() const {
  if (_duration <= 0.0) return _delay;
  if (_loops == kEndless) return std::numeric_limits<double>::infinity();
  return _delay + _duration * _loops;
}

void Tween::Advance(float deltaTime) {
  if (!_active || !_playing || _nested) return;
  if (KillIfTargetGone()) return;
  MoveTo(_time + static_cast<double>(deltaTime), Callbacks::Run);
}

bool Tween::MoveTo(double to, Callbacks callbacks) {
  const double span = Span();
  to = std::clamp(to, 0.0, span);
  const double from = _time;
  if (to == from && _started && !_cycleStartPending) return true;
  // Inside the delay nothing shows: before the first reach there is no start value yet, and after
  // a rewind the start values are already written.
  if (to < _delay && (!_started || from <= _delay)) {
    _time = to;
    return true;
  }
  const uint64_t generation = ++_generation;
  const bool firstReach = !_started;
  _time = to;
  if (firstReach) {
    _started = true;
    _cycleStartPending = true;
    DoStartup();
    if (!IsCurrent(generation)) return false;
  }
  // The end is taken as a point of its own: delay + cycles - delay need not round back to cycles,
  // and the last write must be the exact end value.
  const bool reachesEnd = to >= span;
  const CyclePoint a = from >= span ? EndPoint() : CycleAt(std::max(0.0, from - _delay));
  const CyclePoint b = reachesEnd ? EndPoint() : CycleAt(std::max(0.0, to - _delay));
  const bool moved = to >= from ? MoveForward(a, b, callbacks, generation) : MoveBackward(a, b, callbacks, generation);
  if (!moved) return false;
  Run(_onUpdate);
  if (!IsCurrent(generation)) return false;
  if (reachesEnd && (from < span || firstReach)) Finish(callbacks, generation);
  return IsCurrent(generation);
}

bool Tween::MoveForward(CyclePoint from, CyclePoint to, Callbacks callbacks, uint64_t generation) {
  double previous = _cycleStartPending ? kBeforeStart : TimelineAt(from);
  _cycleStartPending = false;
  int64_t cycle = from.cycle;
  if (to.cycle - cycle > kMaxCyclesPerMove) {
    cycle = to.cycle - 1;
    if (_loopType == LoopType::Restart) {
      DoRestartCycle();
      if (!IsCurrent(generation)) return false;
      previous = kBeforeStart;
    } else {
      previous = TimelineAt({cycle, 0.0});
    }
  }
  while (cycle < to.cycle) {
    const double end = TimelineAt({cycle, _duration});
    if (!Go(previous, end, callbacks, generation)) return false;
    ++cycle;
    if (_loopType == LoopType::Restart) {
      DoRestartCycle();
      if (!IsCurrent(generation)) return false;
      previous = kBeforeStart;
    } else {
      previous = end;
    }
  }
  return Go(previous, TimelineAt(to), callbacks, generation);
}

// Only a tween inside a sequence moves backwards (its sequence plays a Yoyo cycle).
bool Tween::MoveBackward(CyclePoint from, CyclePoint to, Callbacks callbacks, uint64_t generation) {
  double previous = TimelineAt(from);
  _cycleStartPending = false;
  int64_t cycle = from.cycle;
  if (cycle - to.cycle > kMaxCyclesPerMove) {
    cycle = to.cycle + 1;
    previous = TimelineAt({cycle, _duration});
  }
  while (cycle > to.cycle) {
    const double start = TimelineAt({cycle, 0.0});
    if (!Go(previous, start, callbacks, generation)) return false;
    --cycle;
    if (_loopType == LoopType::Restart) {
      if (!Go(0.0, _duration, Callbacks::Skip, generation)) return false;
      previous = _duration;
    } else {
      previous = start;
    }
  }
  return Go(previous, TimelineAt(to), callbacks, generation);
}

bool Tween::Go(double previous, double position, Callbacks callbacks, uint64_t generation) {
  return DoGoto(previous, position, callbacks) && IsCurrent(generation);
}

void Tween::CompleteEndless(bool withCallbacks) {
  const Callbacks callbacks = withCallbacks ? Callbacks::Run : Callbacks::Skip;
  if (!_started || _time < _delay) {
    if (!MoveTo(_delay, callbacks)) return;
  }
  const uint64_t generation = ++_generation;
  const CyclePoint now = CycleAt(_time - _delay);
  const double previous = _cycleStartPending ? kBeforeStart : TimelineAt(now);
  _cycleStartPending = false;
  _time = _delay + static_cast<double>(now.cycle + 1) * _duration;
  if (!Go(previous, TimelineAt({now.cycle, _duration}), callbacks, generation)) return;
  Run(_onUpdate);
  if (!IsCurrent(generation)) return;
  Finish(callbacks, generation);
}

void Tween::Finish(Callbacks callbacks, uint64_t generation) {
  if (_nested) {
    if (callbacks == Callbacks::Run) Run(_onComplete);
    return;
  }
  _complete = true;
  if (callbacks == Callbacks::Run) Run(_onComplete);
  // OnComplete may have restarted the tween; then it lives on.
  if (IsCurrent(generation)) KillInternal(true);
}

Tween::CyclePoint Tween::CycleAt(double total) const {
  if (_duration <= 0.0) return {0, 0.0};
  if (_loops != kEndless && total >= _duration * _loops) return EndPoint();
  double cycle = std::floor(total / _duration);
  double position = total - cycle * _duration;
  if (position >= _duration) {
    cycle += 1.0;
    position = 0.0;
  }
  if (_loops != kEndless && cycle >= _loops) return EndPoint();
  return {static_cast<int64_t>(cycle), std::max(0.0, position)};
}

Tween::CyclePoint Tween::EndPoint() const {
  if (_duration <= 0.0) return {0, 0.0};
  return {std::max(_loops, 1) - 1, _duration};
}

double Tween::TimelineAt(CyclePoint point) const {
  const bool backwards = _loopType == LoopType::Yoyo && point.cycle % 2 == 1;
  return backwards ? _duration - point.position : point.position;
}

}  // namespace platform::tween
