#pragma once
// NavigationTabButtons: the five buttons of the navigation canvas's tab bar, in bar order, handed
// from whoever builds the canvas (the UI root) to the menu tabs service.
//
//   navigationTabButtons->Adopt(navigationCanvas);     // every UITabButton below it, in hierarchy order
//   IViewTabButton* rooms = navigationTabButtons->Button(4);
//
// Buttons are watched, not owned: one that is destroyed reads as missing (null).
// Main thread only.
#include <vector>

#include "game/ui/menu/ui_tab_button.h"
#include "platform/base/ref.h"
#include "platform/scene/game_object.h"

namespace game {

class NavigationTabButtons final {
 public:
  static constexpr int kButtonCount = 5;

  // Takes the UITabButtons below `root` (inactive ones too), in hierarchy order.
  void Adopt(platform::scene::GameObject& root);
  void SetButtons(std::vector<UITabButton*> buttons);
  // The button at bar position `index`, or null when there is none or it is gone.
  UITabButton* Button(int index) const;
  int Count() const { return static_cast<int>(_buttons.size()); }

 private:
  std::vector<platform::Ref<UITabButton>> _buttons;
};

}  // namespace game
