/*
 * Keeps frame time in one static State, which the engine side fills through Mutable and Reset. The
 * getters return stored values, except RealtimeSinceStartup, which asks the clock on each call and
 * gives 0 while none is set.
 */
#include "platform/app/time.h"

#include "platform/app/clock.h"

namespace platform::app {

namespace {
Time::State& StateRef() {
  static Time::State state;
  return state;
}
}  // namespace

float Time::DeltaTime() { return StateRef().deltaTime; }
float Time::UnscaledDeltaTime() { return StateRef().unscaledDeltaTime; }
float Time::TimeScale() { return StateRef().timeScale; }
// A negative scale is stored as 0, so -0.5 stops scaled time rather than reversing it.
void Time::SetTimeScale(float scale) { StateRef().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::TimeSinceStart() { return StateRef().time; }
double Time::UnscaledTimeSinceStart() { return StateRef().unscaledTime; }
int64_t Time::FrameCount() { return StateRef().frameCount; }

double Time::RealtimeSinceStartup() {
  const auto& s = StateRef();
  return s.clock ? s.clock->Now() - s.clockOrigin : 0.0;
}

Time::State& Time::Mutable() { return StateRef(); }

// Also puts the time scale back to 1. The clock is borrowed and must outlive its use here.
void Time::Reset(const IClock* clock) {
  auto& s = StateRef();
  s = State{};
  s.clock = clock;
  s.clockOrigin = clock ? clock->Now() : 0.0;
}

}  // namespace platform::app
