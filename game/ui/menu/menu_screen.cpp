/*
 * Holds the menu background's nodes and switches them between two fixed looks.
 */
#include "game/ui/menu/menu_screen.h"

namespace game {

void MenuScreen::Bind(platform::gui::Image* background, platform::gui::Image* patternPawn,
                      platform::scene::GameObject* patternWood, platform::scene::Transform* tabsRoot) {
  _background = background;
  _patternPawn = patternPawn;
  _patternWood = patternWood;
  _tabsRoot = tabsRoot;
}

// Each node is tested on its own, so a missing one does not stop the others from switching.
void MenuScreen::SetPatternToPawn() {
  if (_background) _background->gameObject().SetActive(true);
  if (_patternPawn) _patternPawn->gameObject().SetActive(true);
  if (_patternWood) _patternWood->SetActive(false);
}

// Hides PatternWood as well, so the result does not depend on the previous look.
void MenuScreen::SetPatternToNone() {
  if (_background) _background->gameObject().SetActive(false);
  if (_patternPawn) _patternPawn->gameObject().SetActive(false);
  if (_patternWood) _patternWood->SetActive(false);
}

}  // namespace game
