// A running regular level's frame while the camera is dragged by one finger, and while it is
// pinched by two, the fingers fed through the input queue as the mouse and touch screen feed them.
#include <benchmark/benchmark.h>

#include "bench/running_level.h"
#include "platform/input/pointer_event.h"

namespace {

using hideaway_bench::RunningLevel;
using platform::input::PointerEvent;

// The finger swings 200 px to and fro about the screen centre, so the camera keeps moving.
void BM_CameraFrameWhileDragging(benchmark::State& state) {
  RunningLevel level(1, "camera");
  level.Push({PointerEvent::Down, 0, {270, 480}});
  level.Frame();
  int frame = 0;
  for (auto _ : state) {
    const float x = 170.0f + static_cast<float>(frame % 40 < 20 ? frame % 20 : 20 - frame % 20) * 10.0f;
    level.Push({PointerEvent::Move, 0, {x, 480}});
    level.Frame();
    ++frame;
  }
  level.Push({PointerEvent::Up, 0, {270, 480}});
  level.Frame();
}
BENCHMARK(BM_CameraFrameWhileDragging);

// Two fingers open and close about a point off the centre: zoom, relative move and clamp each frame.
void BM_CameraFrameWhilePinching(benchmark::State& state) {
  RunningLevel level(1, "camera");
  level.Push({PointerEvent::Down, 0, {200, 400}});
  level.Push({PointerEvent::Down, 1, {300, 400}});
  level.Frame();
  int frame = 0;
  for (auto _ : state) {
    const float spread = 100.0f + static_cast<float>(frame % 60 < 30 ? frame % 30 : 30 - frame % 30) * 8.0f;
    level.Push({PointerEvent::Move, 0, {250.0f - spread * 0.5f, 400}});
    level.Push({PointerEvent::Move, 1, {250.0f + spread * 0.5f, 400}});
    level.Frame();
    ++frame;
  }
  level.Push({PointerEvent::Up, 0, {200, 400}});
  level.Push({PointerEvent::Up, 1, {300, 400}});
  level.Frame();
}
BENCHMARK(BM_CameraFrameWhilePinching);

}  // namespace
