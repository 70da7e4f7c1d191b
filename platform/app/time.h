#pragma once
// Frame time as the game reads it. The engine writes it at the start of every frame.
//   DeltaTime()          scaled seconds of this frame (0 while the window has no focus or scale is 0)
//   UnscaledDeltaTime()  real seconds of this frame, clamped to MaximumDeltaTime
//   RealtimeSinceStartup() real seconds since the engine started, read live from the clock
#include <cstdint>

namespace platform::app {

class IClock;

class Time {
 public:
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static double TimeSinceStart();          // scaled seconds accumulated over frames
  static double UnscaledTimeSinceStart();  // unscaled seconds accumulated over frames
  static double RealtimeSinceStartup();
  static int64_t FrameCount();

  // Engine side.
  struct State {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int64_t frameCount = 0;
    const IClock* clock = nullptr;
    double clockOrigin = 0.0;
  };
  static State& Mutable();
  static void Reset(const IClock* clock);
};

}  // namespace platform::app
