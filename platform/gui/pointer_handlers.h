#pragma once
// Pointer handler interfaces a UI component implements to hear about pointers on its graphics.
//
//   class PressMe : public scene::Component, public IPointerDownHandler, public IPointerClickHandler {
//     void OnPointerDown(const PointerData& p) override { ... }   // press animation
//     void OnPointerClick() override { ... }
//   };
//
// GuiSystem raycasts the topmost graphic under the pointer and then walks up from it: each kind of
// handler is looked for separately, and the nearest active and enabled one of that kind gets the
// call. Delivery for one finger, in order:
//   Down:  OnPointerDown on the nearest down handler (when the hit's groups are interactable).
//   Move:  once the pointer has moved kDragThreshold pixels from the press, OnBeginDrag on the
//          nearest drag handler, then OnDrag for that move and every later one. A drag that begins
//          cancels the click of that press.
//   Up:    OnPointerUp on the handler that got the down (wherever the pointer is now), then
//          OnPointerClick when the release lands on the same click handler with interactable
//          groups and no drag began, then OnEndDrag when dragging.
// Handlers may destroy anything, their own object included; a destroyed handler gets nothing more.
#include "platform/base/vector.h"

namespace platform::gui {

// Screen pixels (origin bottom-left) beyond which a press becomes a drag.
inline constexpr float kDragThreshold = 10.0f;

struct PointerData {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // since the previous event of this finger
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  // A press and its release both landed on this handler's subtree, with its groups interactable.
  virtual void OnPointerClick() = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerData& pointer) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  // Always follows this handler's OnPointerDown for the same finger, even off the handler.
  virtual void OnPointerUp(const PointerData& pointer) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerData& pointer) = 0;
};

// The drag target is the nearest IDragHandler; it gets OnBeginDrag and OnEndDrag when it also
// implements those.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerData& pointer) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerData& pointer) = 0;
};

}  // namespace platform::gui
