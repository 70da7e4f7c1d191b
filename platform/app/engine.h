#pragma once
// The engine loop. One frame runs the phases below in order; each layer (window, async, touch,
// scene, tweens, render) registers its own handler for the phase it owns, so this file knows
// nothing of them.
//
//   Engine engine(std::make_shared<ManualClock>(), {.headless = true});
//   engine.AddPhaseHandler(FramePhase::Update, [] { ... });
//   engine.RunFrame();                 // one frame of FixedFrameSeconds (or real time)
//   engine.Run();                      // until RequestQuit() or MaxFrames, then Shutdown()
//
// Shut-down order (Shutdown, also at the end of Run): focus lost if the game still had focus, then
// OnQuit. The owner disposes the container after that.
//
// Handlers added during a frame run from the next frame on; removing a handler mid-frame takes
// effect at once. Only one engine may exist at a time (Current()).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/device.h"
#include "platform/base/event.h"

namespace platform::app {

enum class FramePhase {
  Events = 0,       // SDL events: input, window focus, quit
  MainThreadQueue,  // work posted by workers and SDK callbacks
  Touch,            // fingers, gestures, taps, selections
  Update,           // update-stage tasks and the container's tick steps
  Components,       // component updates
  Tweens,
  LateUpdate,       // late-update tasks
  Render,           // canvas layout, sort and draw
  EndOfFrame,       // free destroyed objects
  Count
};

struct EngineConfig {
  bool headless = true;
  // When set, every frame lasts exactly this long and pacing waits on the clock for it (a manual
  // clock jumps). When unset, frames last as long as they take, paced to the target frame rate.
  std::optional<double> fixedFrameSeconds = 1.0 / 60.0;
  std::optional<int64_t> maxFrames;  // quit, as a closed window does, after this many frames
  DeviceInfo device;

  // Headless fixed frames on a screen of the given size (tests and offscreen renders).
  static EngineConfig Headless(int width, int height) {
    EngineConfig config;
    config.device.screenWidth = width;
    config.device.screenHeight = height;
    return config;
  }
};

class Engine {
 public:
  Engine(std::shared_ptr<IClock> clock, EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
  void RemovePhaseHandler(int id);

  // Called once, right before the first frame (the engine's pre-scene hook).
  void SetBeforeFirstScene(std::function<void()> hook) { _beforeFirstScene = std::move(hook); }

  // One frame. `deltaOverride` forces this frame's real length (tests step exact frames).
  void RunFrame(std::optional<double> deltaOverride = std::nullopt);
  // Frames until quit is requested or MaxFrames is reached, then Shutdown(). Returns the frames run.
  int64_t Run();
  void Shutdown();

  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }
  bool IsShutDown() const { return _shutDown; }

  // Window focus. A change raises OnFocusChanged once; while unfocused the scaled delta is 0.
  void SetFocused(bool focused);
  bool IsFocused() const { return _focused; }

  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  int TargetFrameRate() const { return _targetFrameRate; }

  bool IsHeadless() const { return _config.headless; }
  const EngineConfig& Config() const { return _config; }
  const DeviceInfo& Device() const { return _config.device; }
  void SetScreenSize(int width, int height);
  IClock& Clock() { return *_clock; }

  Event<bool> OnFocusChanged;  // true: focus gained
  Event<> OnQuit;              // raised once, at shut-down, after focus lost

 private:
  struct Handler {
    int id;
    std::function<void()> fn;
    bool removed = false;
  };
  void BeginFrameTime(std::optional<double> deltaOverride);

  std::shared_ptr<IClock> _clock;
  EngineConfig _config;
  std::vector<std::vector<Handler>> _handlers;
  std::function<void()> _beforeFirstScene;
  int _nextHandlerId = 0;
  bool _started = false;
  bool _focused = true;
  bool _quitRequested = false;
  bool _shutDown = false;
  bool _quitRaised = false;
  int _targetFrameRate = -1;
  double _lastFrameStart = 0.0;
};

}  // namespace platform::app
