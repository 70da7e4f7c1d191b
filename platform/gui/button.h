#pragma once
// Button: the tap target of a UI node. It raises OnClick for a press and release on its subtree,
// and OnPressed / OnReleased around every press (for press animations).
//
//   auto& button = node.AddComponent<Button>();          // the node also needs a raycast graphic
//   ScopedConnection c = button.OnClick.Subscribe([] { ... });
//   button.SetInteractable(false);                        // grey state: no events at all
//
// A button is interactable when its own flag is on and every CanvasGroup above allows it. While
// not interactable nothing is raised; a release after the button turned non-interactable during
// the press still raises OnReleased (so a press animation always returns) but no click.
// Handlers may destroy the button (a close button closing its dialog): the button touches nothing
// of itself after raising.
#include "platform/base/event.h"
#include "platform/gui/pointer_handlers.h"
#include "platform/scene/component.h"

namespace platform::gui {

class Button : public scene::Component,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // Its own flag and the groups above.
  bool IsInteractable() const;
  bool IsPressed() const { return _pressed; }

  void OnPointerClick() override;
  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;

  Event<> OnClick;
  Event<const PointerData&> OnPressed;
  Event<const PointerData&> OnReleased;

 private:
  bool _interactable = true;
  bool _pressed = false;
};

}  // namespace platform::gui
