#pragma once
// InputScript: taps, drags and pinches written as text, played into an InputQueue on given frames
// so a headless run (a demo, a screenshot, an end-to-end test) can touch the game.
//
//   # one command per line; '#' starts a comment
//   tap   30 270 480                      # down on frame 30, up on frame 31
//   drag  60 100 800 400 800 10           # down on 60, ten moves (61..70) to the end point, up on 71
//   pinch 90 270 480 100 300 20           # fingers 0 and 1 about (270, 480), 100 px apart to 300
//
//   InputScript script = InputScript::LoadFile("demo.input");   // FormatException names the bad line
//   script.Attach(engine, queue);                               // plays while `script` lives
//   script.Attach(engine, window);                              // or through a window, as SDL events
//
// Frames count the engine's frames from 1 (Time::FrameCount). Coordinates are screen pixels with the
// origin at the top left, as a person reads a screenshot; they are flipped to the game's bottom-left
// origin against the screen height of the frame they are pushed on. Pinch fingers sit on a
// horizontal line through the centre. Events whose frame has already passed when attached are
// pushed on the first frame after, in order.
//
// Attached to a window, each frame's events become the SDL mouse and touch events a hand would make
// (ScriptedSdlEvents) and the window pumps them at once, so they take the window's own way to the
// queue and still reach it on their frame.
//
// Lifetime: attaching registers an Events handler that is removed when the script is destroyed or
// detached; the engine must outlive the script. The queue or the window is watched and may go first.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/input/pointer_event.h"

namespace platform::app {
class Engine;
}

namespace platform::input {

class InputQueue;
class Window;

// One event of the script; `event.screen` is still in top-left pixels.
struct ScriptedPointer {
  int64_t frame = 0;
  PointerEvent event;
};

class InputScript {
 public:
  static InputScript Parse(std::string_view text);
  // FormatException for bad lines, ArgumentException when the file cannot be read.
  static InputScript LoadFile(const std::filesystem::path& file);

  InputScript() = default;
  InputScript(InputScript&& other) noexcept;
  InputScript& operator=(InputScript&& other) noexcept;
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;
  ~InputScript();

  // Every event in frame order (lines keep their order within a frame).
  const std::vector<ScriptedPointer>& Events() const { return _events; }
  // The events of one frame as the queue receives them, for a screen `screenHeight` pixels tall.
  std::vector<PointerEvent> EventsAt(int64_t frame, float screenHeight) const;
  int64_t LastFrame() const { return _events.empty() ? 0 : _events.back().frame; }

  // Replaces an earlier attachment.
  void Attach(app::Engine& engine, InputQueue& queue);
  void Attach(app::Engine& engine, Window& window);
  void Detach();
  bool IsAttached() const { return _engine != nullptr; }

 private:
  // `play` runs in the Events phase of every frame that has events due, with them in top-left pixels.
  void AttachPlayer(app::Engine& engine, std::function<void(const std::vector<PointerEvent>&)> play);

  std::vector<ScriptedPointer> _events;
  app::Engine* _engine = nullptr;
  int _handler = 0;
};

}  // namespace platform::input
