#pragma once
#include "platform/base/vector.h"

namespace platform::input {

// One pointer happening. Finger 0 is the mouse's left button (and the first finger of a simulated
// pinch), 1 the simulated second finger, 2 and up the fingers of a touch screen. `screen` is in
// pixels with the origin at the bottom left, y up. `wheel` is only set for Wheel: positive away
// from the user (zoom in), in wheel notches.
struct PointerEvent {
  enum Kind { Down, Move, Up, Wheel };

  Kind kind = Down;
  int fingerId = 0;
  Vector2 screen;
  float wheel = 0.0f;

  bool operator==(const PointerEvent&) const = default;
};

const char* PointerKindName(PointerEvent::Kind kind);

}  // namespace platform::input
