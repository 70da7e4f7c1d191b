#pragma once
// Window: the event pump of the game's SDL window. Each frame, in FramePhase::Events, it drains
// SDL's queue and turns what it finds into engine state and pointer events. Implemented:
//   [x] close (and SDL quit) -> engine.RequestQuit(); the engine raises focus lost itself at shut-down
//   [x] focus gained / lost, minimised -> engine.SetFocused
//   [x] size changed -> engine.SetScreenSize
//   [x] left button -> finger 0; touch-screen fingers -> fingers 2 and up
//   [x] wheel -> Wheel events at the cursor (the touch layer pinches about it)
//   [x] right-drag, or Ctrl + left-drag -> a two-finger pinch (fingers 0 and 1) about the press point
//   [x] Esc (and a phone's back key) -> OnBack
//
//   auto renderer = render::Renderer::CreateWindowed("Hideaway", 540, 960);
//   input::InputQueue queue(engine);
//   input::Window window(engine, queue, renderer->NativeWindow());
//   auto back = window.OnBack.Subscribe([&] { ... });
//
// Screen positions leave here in pixels with the origin at the bottom left (SDL's y is flipped).
// Opening logs the size, SDL's video driver and the renderer, so a run shows which display it drew on.
// Lifetime: the SDL window is borrowed (the renderer owns it) and, with the engine and the queue,
// must outlive this pump. Watch it with Ref<Window> from callbacks.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/input/input_queue.h"

struct SDL_Window;
union SDL_Event;

namespace platform::app {
class Engine;
}
namespace platform::render {
class SdlContext;
}

namespace platform::input {

class Window : public Trackable {
 public:
  static constexpr int kMouseFinger = 0;
  static constexpr int kPinchFinger = 1;
  static constexpr int kFirstTouchFinger = 2;
  // Half the distance between the simulated fingers when a mouse pinch starts.
  static constexpr float kPinchHalfSpan = 100.0f;

  Window(app::Engine& engine, InputQueue& queue, SDL_Window* window);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drains SDL's events now; the engine calls it every frame.
  void Pump();
  // Handles one SDL event as the pump does (events of other windows are ignored).
  void Handle(const SDL_Event& event);

  SDL_Window* Native() const { return _window; }
  Vector2 SizeInPixels() const;

  Event<> OnBack;

 private:
  enum class MouseMode { None, Finger, Pinch };

  Vector2 ToScreen(int x, int y) const;
  void OnMouseDown(Vector2 screen, bool pinch);
  void OnMouseMove(Vector2 screen);
  void OnMouseUp(Vector2 screen);
  void PushPinch(PointerEvent::Kind kind, Vector2 cursor);
  int AcquireTouchFinger(int64_t sdlFinger);

  app::Engine& _engine;
  InputQueue& _queue;
  SDL_Window* _window;
  uint32_t _windowId = 0;
  std::shared_ptr<render::SdlContext> _sdl;
  int _handler = 0;
  MouseMode _mouse = MouseMode::None;
  uint8_t _mouseButton = 0;
  Vector2 _pinchPivot;
  std::map<int64_t, int> _touchFingers;  // SDL finger id -> our finger id
};

}  // namespace platform::input
