/*
 * Keeps the tab bar's buttons by position and hands them out as watched references.
 */
#include "game/ui/menu/navigation_tab_buttons.h"

#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game {

void NavigationTabButtons::Adopt(platform::scene::GameObject& root) {
  SetButtons(root.GetComponentsInChildren<UITabButton>(true));
}

// Replaces the earlier set. A wrong count is only logged: with four buttons, positions 0 to 3
// still work and Button(4) returns null.
void NavigationTabButtons::SetButtons(std::vector<UITabButton*> buttons) {
  _buttons.clear();
  for (auto* button : buttons) _buttons.emplace_back(button);
  if (static_cast<int>(_buttons.size()) != kButtonCount) {
    platform::Log::Warning(platform::Format("[NavigationTabButtons] The tab bar has {0} buttons instead of {1}; "
                                            "tabs without a button cannot be opened.",
                                            _buttons.size(), kButtonCount));
  }
}

// The bounds check covers short bars, and the reference covers destroyed buttons.
UITabButton* NavigationTabButtons::Button(int index) const {
  if (index < 0 || index >= static_cast<int>(_buttons.size())) return nullptr;
  return _buttons[static_cast<size_t>(index)].Get();
}

}  // namespace game
