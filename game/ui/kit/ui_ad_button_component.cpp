#include "game/ui/kit/ui_ad_button_component.h"

#include "game/ui/kit/colors.h"
#include "platform/scene/game_object.h"

namespace game {

void UIAdButtonComponent::Awake() { Interactable(false); }

void UIAdButtonComponent::Interactable(bool trigger) {
  // Looked up here too: a view may ask before the object woke.
  if (!_button) _button = gameObject().GetComponent<platform::gui::Button>();
  if (!_image) _image = gameObject().GetComponent<platform::gui::Image>();
  _isOn = trigger;
  if (auto* image = _image.Get()) image->SetColor(Colors::GetButtonColor(trigger));
  if (auto* frame = _frameImage.Get()) frame->SetColor(Colors::GetButtonFrameColor(trigger));
}

}  // namespace game
