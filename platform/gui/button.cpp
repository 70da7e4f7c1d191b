#include "platform/gui/button.h"

#include "platform/gui/canvas_group.h"
#include "platform/scene/game_object.h"

namespace platform::gui {

bool Button::IsInteractable() const { return _interactable && CanvasGroup::Resolve(gameObject()).interactable; }

void Button::OnPointerClick() {
  if (!IsInteractable()) return;
  OnClick.Raise();
}

void Button::OnPointerDown(const PointerData& pointer) {
  if (!IsInteractable()) return;
  _pressed = true;
  OnPressed.Raise(pointer);
}

void Button::OnPointerUp(const PointerData& pointer) {
  // A press that began always ends, even if the button turned non-interactable meanwhile.
  if (!_pressed) return;
  _pressed = false;
  OnReleased.Raise(pointer);
}

}  // namespace platform::gui
