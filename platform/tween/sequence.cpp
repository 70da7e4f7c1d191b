/*
 * Keeps a time-sorted list of steps and plays it as one tween. Adding a step checks everything
 * first, then places the step and stretches the duration to cover it. On each update DoGoto eases
 * the old and new times and passes both to every step, which either fires its callback or drives
 * its tween to a local time. Steps can run caller code that ends the sequence, so the loops work
 * on copies of steps.
 */
#include "platform/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::tween {

namespace {

// NaN must be stopped here, because it would break the sorted order that AddStep searches.
void ThrowIfBadTime(float seconds, const char* operation) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    throw ArgumentException(
        Format("[Sequence] {0}({1}): a time in a sequence is a finite number of seconds >= 0", operation, seconds));
  }
}

}  // namespace

std::shared_ptr<Sequence> Sequence::Create() {
  auto sequence = std::make_shared<Sequence>(Passkey{});
  Track(sequence);
  return sequence;
}

Sequence::Sequence(Passkey) : Tween(0.0, Ease::Linear) {}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
  AddTween(CycleSeconds(), tween, "Append");
  return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
  AddTween(_lastStepStart, tween, "Join");
  return *this;
}

Sequence& Sequence::Insert(float at, const std::shared_ptr<Tween>& tween) {
  ThrowIfBadTime(at, "Insert");
  AddTween(at, tween, "Insert");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  ThrowIfBadTime(seconds, "AppendInterval");
  ThrowIfLocked("AppendInterval");
  // An interval stores no step, only a start for Join. After 0.35 s of tweens and a 0.1 s
  // interval, Join starts at 0.35 and Append at 0.45.
  _lastStepStart = CycleSeconds();
  SetDuration(CycleSeconds() + seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(static_cast<float>(CycleSeconds()), std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  ThrowIfBadTime(at, "InsertCallback");
  ThrowIfLocked("InsertCallback");
  if (!callback) throw ArgumentNullException("callback");
  // The function is held by shared_ptr so that a copied step shares it and keeps it alive while it
  // runs.
  AddStep({at, nullptr, std::make_shared<std::function<void()>>(std::move(callback))});
  SetDuration(std::max(CycleSeconds(), static_cast<double>(at)));
  return *this;
}

void Sequence::ThrowIfLocked(const char* operation) const {
  if (!IsActive()) throw InvalidOperationException(Format("[Sequence] {0} on a killed sequence", operation));
  if (IsNested()) {
    throw InvalidOperationException(
        Format("[Sequence] {0} on a sequence inside another sequence: fill it before adding it", operation));
  }
  if (HasStarted()) {
    throw InvalidOperationException(
        Format("[Sequence] {0} after the sequence started playing: fill it in the frame it is made", operation));
  }
}

// All checks come before the first change, so a refused tween stays free and usable. The self
// check covers only direct nesting; longer loops fail in ThrowIfLocked, because a nested sequence
// takes no more steps.
void Sequence::AddTween(double at, const std::shared_ptr<Tween>& tween, const char* operation) {
  ThrowIfLocked(operation);
  if (!tween) throw ArgumentNullException("tween");
  if (tween.get() == this) {
    throw InvalidOperationException(Format("[Sequence] {0}: a sequence cannot contain itself", operation));
  }
  if (tween->_nested) {
    throw InvalidOperationException(Format("[Sequence] {0}: the tween is in a sequence already", operation));
  }
  if (!tween->_active) throw InvalidOperationException(Format("[Sequence] {0}: the tween was killed", operation));
  if (tween->_started) {
    throw InvalidOperationException(
        Format("[Sequence] {0}: the tween started playing; add tweens in the frame they are made", operation));
  }
  if (std::isinf(tween->Span())) {
    throw NotSupportedException(
        Format("[Sequence] {0}: UNSUPPORTED: a tween that loops without end inside a sequence", operation));
  }
  tween->_nested = true;
  // Time a free tween spent in its delay means nothing once its step places it.
  tween->_time = 0.0;
  AddStep({at, tween, nullptr});
  // Joining a 0.35 s tween at 0 to a 0.2 s sequence gives 0.35; a step that ends earlier leaves
  // the duration alone.
  SetDuration(std::max(CycleSeconds(), at + tween->Span()));
}

void Sequence::AddStep(Step step) {
  _lastStepStart = step.at;
  // upper_bound lands after equal times: with steps at 0, 0.2 and 0.2, a new 0.2 goes last and a
  // 0.1 goes second.
  const auto place = std::upper_bound(_steps.begin(), _steps.end(), step.at,
                                      [](double at, const Step& s) { return at < s.at; });
  _steps.insert(place, std::move(step));
}

// Negative times pass through unchanged, since Evaluate would turn them into 0 and a callback at 0
// would no longer be crossed. With OutQuad over 2 s, time 1 becomes 1.5.
double Sequence::EasedTime(double time) const {
  const double duration = CycleSeconds();
  if (time < 0.0 || duration <= 0.0 || CurrentEase() == Ease::Linear) return time;
  return static_cast<double>(Evaluate(CurrentEase(), static_cast<float>(time / duration))) * duration;
}

bool Sequence::DoGoto(double previous, double position, Callbacks callbacks) {
  const uint64_t generation = Generation();
  const double from = EasedTime(previous);
  const double to = EasedTime(position);
  const bool forward = to >= from;
  const size_t count = _steps.size();
  for (size_t n = 0; n < count; ++n) {
    // Backwards, later steps undo first, so earlier steps are the last to write shared values.
    const Step step = _steps[forward ? n : count - 1 - n];
    PlayStep(step, from, to, callbacks);
    // This must come before the next index: a release empties _steps while count keeps the old
    // size.
    if (!IsCurrent(generation)) return false;
    if (!IsTargetAlive()) {
      KillInternal(true);
      return false;
    }
  }
  return true;
}

void Sequence::PlayStep(const Step& step, double from, double to, Callbacks callbacks) {
  if (step.callback) {
    // The starting time is excluded and the arrival time included, so no callback fires twice. For
    // one at 0.45, moving 0.4 to 0.45 fires it and 0.45 to 0.5 does not.
    const bool crossed = to >= from ? (from < step.at && step.at <= to) : (to <= step.at && step.at < from);
    if (crossed && callbacks == Callbacks::Run) Run(step.callback);
    return;
  }
  Tween& tween = *step.tween;
  if (!tween.IsActive()) return;
  // A step the play head has not reached keeps its values unread and untouched.
  if (!tween.HasStarted() && to < step.at) return;
  // The local time is negative when the head moves back before a started step: a step at 0.2 gets
  // -0.1 at 0.1.
  tween.DriveFromParent(to - step.at, callbacks);
}

void Sequence::DoRestartCycle() { RewindSteps(); }

void Sequence::DoRewind() { RewindSteps(); }

// Runs from last to first, so when two tweens share a property, the earlier one's start value is
// written last.
void Sequence::RewindSteps() {
  const uint64_t generation = Generation();
  for (size_t n = _steps.size(); n-- > 0;) {
    const Step step = _steps[n];
    if (step.tween) step.tween->RewindFromParent();
    if (!IsCurrent(generation)) return;
  }
}

void Sequence::DoKill(bool notify) {
  // The size is read again on each pass, so the loop ends if a kill handler empties the list.
  for (size_t n = 0; n < _steps.size(); ++n) {
    const Step step = _steps[n];
    if (step.tween) step.tween->KillInternal(notify);
  }
}

void Sequence::DoRelease() {
  // The list is moved out first, so releasing a child cannot disturb the loop. The local copy then
  // drops the references on return.
  std::vector<Step> steps = std::move(_steps);
  _steps.clear();
  for (const Step& step : steps) {
    if (step.tween) step.tween->Release();
  }
}

}  // namespace platform::tween
