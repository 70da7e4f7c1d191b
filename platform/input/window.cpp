/*
 * Translates SDL's events into engine state and pointer events. Pump runs in the engine's Events
 * phase, hands each polled event to Handle and then dispatches the queue. The mouse goes through a
 * small state machine that acts as one finger or as a mirrored pair, while touches go through a
 * map from SDL's finger ids to small reusable ones. Both paths flip y against the window's current
 * height before they push.
 */
#include "platform/input/window.h"

#include <SDL.h>

#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/render/sdl_context.h"

namespace platform::input {

Window::Window(app::Engine& engine, InputQueue& queue, SDL_Window* window)
    : _engine(engine), _queue(queue), _window(window) {
  if (!_window) throw ArgumentNullException("SDL_Window");
  _sdl = render::SdlContext::Acquire(render::SdlContext::Video::Needed);
  _windowId = SDL_GetWindowID(_window);
  const Vector2 size = SizeInPixels();
  // Gives the engine a size at once, without waiting for a first size-changed event.
  _engine.SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
  SDL_RendererInfo info{};
  SDL_Renderer* renderer = SDL_GetRenderer(_window);
  const char* drawnBy = renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "no renderer";
  Log::Info(Format("[Window] Opened {0}x{1} on the {2} video driver, drawn by {3}", size.x, size.y,
                   SDL_GetCurrentVideoDriver(), drawnBy));
  // Registered last, so a constructor that throws earlier leaves no handler behind.
  _handler = _engine.AddPhaseHandler(app::FramePhase::Events, BindWeak(this, &Window::Pump));
}

Window::~Window() {
  // When another engine or none is current, _engine is not touched at all.
  if (app::Engine::Current() == &_engine) _engine.RemovePhaseHandler(_handler);
}

Vector2 Window::SizeInPixels() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// In a window 960 tall, SDL's y of 100 becomes 860. The height is read on each call, so a resize
// takes effect at once.
Vector2 Window::ToScreen(int x, int y) const {
  return {static_cast<float>(x), SizeInPixels().y - static_cast<float>(y)};
}

void Window::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // Runs after the drain, so size and focus changes polled this frame have already reached the
  // engine.
  _queue.Dispatch();
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      _engine.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != _windowId) break;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: _engine.RequestQuit(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: _engine.SetFocused(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: _engine.SetScreenSize(event.window.data1, event.window.data2); break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event under this id; without the check one touch
      // would arrive both as finger 0 and as a touch finger.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.windowID != _windowId) break;
      // A second button pressed during a gesture is ignored; the first one owns it until released.
      if (_mouse != MouseMode::None) break;
      if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
        // Ctrl is sampled only at the press, so letting go of it midway doesn't end the pinch.
        const bool pinch = event.button.button == SDL_BUTTON_RIGHT || (SDL_GetModState() & KMOD_CTRL) != 0;
        _mouseButton = event.button.button;
        OnMouseDown(ToScreen(event.button.x, event.button.y), pinch);
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || event.motion.windowID != _windowId) break;
      OnMouseMove(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.windowID != _windowId) break;
      // Only the button that began the gesture ends it. While none is held _mouseButton is 0,
      // which is no SDL button.
      if (event.button.button == _mouseButton) OnMouseUp(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.windowID != _windowId) break;
      float amount = event.wheel.preciseY;
      // A flipped wheel reports its values with the opposite sign, so this restores one meaning
      // for positive.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
      if (amount == 0.0f) break;
#if SDL_VERSION_ATLEAST(2, 26, 0)
      const Vector2 at = ToScreen(event.wheel.mouseX, event.wheel.mouseY);
#else
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const Vector2 at = ToScreen(x, y);
#endif
      _queue.Push({PointerEvent::Wheel, kMouseFinger, at, amount});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Id 0 names no window, so such touches are accepted.
      if (event.tfinger.windowID != 0 && event.tfinger.windowID != _windowId) break;
      const Vector2 size = SizeInPixels();
      // Undoes SDL's fractions and flips y: 0.25 in a window 960 tall becomes 720.
      const Vector2 at{event.tfinger.x * size.x, size.y - event.tfinger.y * size.y};
      const int64_t sdlFinger = static_cast<int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        _queue.Push({PointerEvent::Down, AcquireTouchFinger(sdlFinger), at, 0.0f});
        break;
      }
      auto it = _touchFingers.find(sdlFinger);
      if (it == _touchFingers.end()) break;  // a finger that went down before we watched
      _queue.Push({event.type == SDL_FINGERUP ? PointerEvent::Up : PointerEvent::Move, it->second, at, 0.0f});
      // Erased after the Up has used the id, which frees it for the next finger to land.
      if (event.type == SDL_FINGERUP) _touchFingers.erase(it);
      break;
    }
    case SDL_KEYDOWN:
      // Key repeats are skipped, so holding the key raises OnBack once.
      if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        OnBack.Raise();
      }
      break;
    default:
      break;
  }
}

void Window::OnMouseDown(Vector2 screen, bool pinch) {
  if (pinch) {
    _mouse = MouseMode::Pinch;
    _pinchPivot = screen;
    PushPinch(PointerEvent::Down, screen);
  } else {
    _mouse = MouseMode::Finger;
    _queue.Push({PointerEvent::Down, kMouseFinger, screen, 0.0f});
  }
}

void Window::OnMouseMove(Vector2 screen) {
  // Hovering is no touch: moves only count while a button is held.
  if (_mouse == MouseMode::Finger) _queue.Push({PointerEvent::Move, kMouseFinger, screen, 0.0f});
  if (_mouse == MouseMode::Pinch) PushPinch(PointerEvent::Move, screen);
}

void Window::OnMouseUp(Vector2 screen) {
  if (_mouse == MouseMode::Finger) _queue.Push({PointerEvent::Up, kMouseFinger, screen, 0.0f});
  if (_mouse == MouseMode::Pinch) PushPinch(PointerEvent::Up, screen);
  // Reset after the pushes, since the mode decides which fingers lift.
  _mouse = MouseMode::None;
  _mouseButton = 0;
}

// The two fingers sit mirrored about the press point, starting kPinchHalfSpan to either side, and
// the cursor's travel moves the first one: dragging right spreads them, dragging left closes them.
void Window::PushPinch(PointerEvent::Kind kind, Vector2 cursor) {
  // At the press the cursor is on the pivot, so the fingers start 200 px apart. With the pivot at
  // (270, 480) and the cursor 50 px to its right, half is (150, 0) and they sit at x 420 and 120.
  // Vertical travel tilts the pair.
  const Vector2 half = Vector2{kPinchHalfSpan, 0.0f} + (cursor - _pinchPivot);
  _queue.Push({kind, kMouseFinger, _pinchPivot + half, 0.0f});
  _queue.Push({kind, kPinchFinger, _pinchPivot - half, 0.0f});
}

// Returns the lowest free id from kFirstTouchFinger up: with 2 and 4 in use, a new finger gets 3.
// A finger already known keeps its id.
int Window::AcquireTouchFinger(int64_t sdlFinger) {
  if (auto it = _touchFingers.find(sdlFinger); it != _touchFingers.end()) return it->second;
  int id = kFirstTouchFinger;
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& [sdl, ours] : _touchFingers) {
      if (ours == id) {
        taken = true;
        // The map is ordered by SDL's ids, not ours, so each new candidate must be checked against
        // the whole map again.
        ++id;
        break;
      }
    }
  }
  _touchFingers[sdlFinger] = id;
  return id;
}

}  // namespace platform::input
