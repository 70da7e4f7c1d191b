#pragma once
// ScriptedSdlEvents: an input script's pointers turned into the SDL events a person's hand makes on
// the game's window, so a scripted window run goes through the window's own event handling.
//   finger 0 on its own      -> the mouse's left button: down, motion with the button held, up
//   the fingers of a pinch   -> touch-screen fingers (finger 0 too, when it lands with or among others)
// Positions stay in the script's top-left pixels, which are SDL's window coordinates: the mouse
// reports them in whole pixels, as a real one does, touches as fractions of the window's size.
// A finger keeps the kind it went down as until it lifts.
//
//   ScriptedSdlEvents hand;
//   hand.Push(window.Native(), script.EventsDueThisFrame);   // then window.Pump() handles them
//
// Main thread only.
#include <set>
#include <vector>

#include "platform/input/pointer_event.h"

struct SDL_Window;

namespace platform::input {

class ScriptedSdlEvents {
 public:
  // The SDL touch device the scripted fingers belong to.
  static constexpr int kTouchDevice = 1;

  // Pushes one frame's pointers, in order, onto SDL's queue for `window`; false (logged) when SDL
  // refuses one.
  bool Push(SDL_Window* window, const std::vector<PointerEvent>& frame);

 private:
  std::set<int> _touching;  // script fingers on the touch screen
  bool _mouseHeld = false;
  int _mouseX = 0;
  int _mouseY = 0;
};

}  // namespace platform::input
