#pragma once
// Null-safe setters the service dialogs' views share: a widget the template lacks is skipped.
#include <string>

#include "platform/gui/button.h"
#include "platform/gui/label.h"
#include "platform/scene/game_object.h"

namespace game::dialog_widgets {

inline void SetActive(platform::scene::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

inline void SetInteractable(platform::gui::Button* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

inline void SetButtonActive(platform::gui::Button* button, bool active) {
  if (button) button->gameObject().SetActive(active);
}

inline void SetText(platform::gui::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace game::dialog_widgets
