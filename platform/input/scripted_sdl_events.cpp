/*
 * Turns one frame of pointers into SDL mouse or touch events and queues them in order. Which
 * fingers are already down decides the kind of event, and that state carries over from call to
 * call, so a script's frames must go through one object in sequence. Nothing is handled here: the
 * events wait until SDL's queue is polled.
 */
#include "platform/input/scripted_sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/app/log.h"
#include "platform/base/format.h"

namespace platform::input {

namespace {

bool PushToSdl(SDL_Event& event) {
  // SDL returns 0 when an event filter drops the event and a negative number on error; both count
  // as refused.
  if (SDL_PushEvent(&event) == 1) return true;
  Log::Error(Format("[ScriptedSdlEvents] SDL refused a scripted event of type {0}: {1}", event.type, SDL_GetError()));
  return false;
}

}  // namespace

bool ScriptedSdlEvents::Push(SDL_Window* window, const std::vector<PointerEvent>& frame) {
  const Uint32 windowId = SDL_GetWindowID(window);
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // A pinch puts its fingers down on one frame, so finger 0 landing beside another is a touch too.
  const bool othersLand = std::any_of(frame.begin(), frame.end(), [](const PointerEvent& e) {
    return e.kind == PointerEvent::Down && e.fingerId != 0;
  });
  bool ok = true;
  for (const PointerEvent& pointer : frame) {
    if (pointer.kind == PointerEvent::Wheel) continue;  // scripts have no wheel
    const bool lands = pointer.kind == PointerEvent::Down;
    // Down 0 and Down 1 in one frame make both touches, and finger 0 stays one through _touching.
    // If finger 0 went down alone, _mouseHeld keeps it the mouse even when finger 1 lands later.
    const bool touch = pointer.fingerId != 0 || _touching.contains(0) ||
                       (lands && !_mouseHeld && (othersLand || !_touching.empty()));
    SDL_Event event{};
    if (touch) {
      event.type = lands ? SDL_FINGERDOWN : pointer.kind == PointerEvent::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
      event.tfinger.touchId = kTouchDevice;
      event.tfinger.fingerId = pointer.fingerId;
      // Pixel 270 in a window 540 wide becomes 0.5; a zero size gives 0 instead of dividing by
      // zero.
      event.tfinger.x = width > 0 ? pointer.screen.x / static_cast<float>(width) : 0.0f;
      event.tfinger.y = height > 0 ? pointer.screen.y / static_cast<float>(height) : 0.0f;
      event.tfinger.pressure = pointer.kind == PointerEvent::Up ? 0.0f : 1.0f;
      event.tfinger.windowID = windowId;
      if (lands) _touching.insert(pointer.fingerId);
      // Erased only after the kind was chosen, so the lift itself still goes out as a touch.
      if (pointer.kind == PointerEvent::Up) _touching.erase(pointer.fingerId);
    } else {
      const int x = static_cast<int>(std::lround(pointer.screen.x));
      const int y = static_cast<int>(std::lround(pointer.screen.y));
      if (pointer.kind == PointerEvent::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = windowId;
        event.motion.state = _mouseHeld ? SDL_BUTTON_LMASK : 0;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.xrel = x - _mouseX;
        event.motion.yrel = y - _mouseY;
      } else {
        event.type = lands ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = windowId;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = lands ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        _mouseHeld = lands;
      }
      _mouseX = x;
      _mouseY = y;
    }
    // The push stands before "&& ok" so that one refusal doesn't short-circuit the events after
    // it.
    ok = PushToSdl(event) && ok;
  }
  return ok;
}

}  // namespace platform::input
