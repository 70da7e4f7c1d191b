#pragma once
// MenuTabSelector: the level moves' way to the menu's tabs (IMenuTabSelector), over the menu's tab
// service. The offer dialogs' redirects use it to bring the player back to the tab of the level kind
// they offered.
//
//   auto selector = container.Resolve<IMenuTabSelector>();
//   selector->SelectRegularTab();    // MenuScreenTabsService::SelectTab<RegularTabViewModel>()
//
// Main thread only.
#include <memory>

#include "game/level/flow/i_menu_tab_selector.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "platform/di/deps.h"

namespace game {

class MenuTabSelector final : public IMenuTabSelector {
 public:
  using Inject = platform::di::Deps<MenuScreenTabsService>;
  // ArgumentNullException naming the missing type.
  explicit MenuTabSelector(std::shared_ptr<MenuScreenTabsService> menuScreenTabsService);

  void SelectRegularTab() override;
  void SelectStuffTab() override;

 private:
  // Weak: the tabs hold the regular tab, which holds the game service that holds this selector.
  std::weak_ptr<MenuScreenTabsService> _menuScreenTabsService;
};

}  // namespace game
