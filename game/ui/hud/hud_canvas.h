#pragma once
// HUDCanvas: the menu HUD's view: the lives indicator, the stars pill and the settings button.
//
// Children bound by name: Lives (UILives), StarsPill/StarsCount (Label), SettingsButton (UIButtonComponent).
#include "game/ui/hud/ui_lives.h"
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/kit/ui_view.h"

namespace game {

class HUDCanvas final : public UIViewFade, public IViewScreen {
 public:
  void Bind(UILives* lives, platform::gui::Label* starsCount, UIButtonComponent* settingsButton) {
    _lives = lives;
    _starsCount = starsCount;
    _settingsButton = settingsButton;
  }
  UILives* Lives() const { return _lives.Get(); }
  platform::gui::Label* StarsCount() const { return _starsCount.Get(); }
  UIButtonComponent* SettingsButton() const { return _settingsButton.Get(); }

 private:
  platform::Ref<UILives> _lives;
  platform::Ref<platform::gui::Label> _starsCount;
  platform::Ref<UIButtonComponent> _settingsButton;
};

}  // namespace game
