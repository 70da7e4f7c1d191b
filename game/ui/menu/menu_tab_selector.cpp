/*
 * Forwards tab requests to the tabs service through a weak pointer, locked for the length of each
 * call; once the service is gone, a request does nothing.
 */
#include "game/ui/menu/menu_tab_selector.h"

#include "game/core/class_extensions.h"
#include "game/ui/tabs/regular/regular_tab_view_model.h"
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"

namespace game {

MenuTabSelector::MenuTabSelector(std::shared_ptr<MenuScreenTabsService> menuScreenTabsService)
    : _menuScreenTabsService(ClassExtensions::ThrowIfNull(std::move(menuScreenTabsService))) {}

void MenuTabSelector::SelectRegularTab() {
  if (auto tabs = _menuScreenTabsService.lock()) tabs->SelectTab<RegularTabViewModel>();
}

void MenuTabSelector::SelectStuffTab() {
  if (auto tabs = _menuScreenTabsService.lock()) tabs->SelectTab<StuffTabViewModel>();
}

}  // namespace game
