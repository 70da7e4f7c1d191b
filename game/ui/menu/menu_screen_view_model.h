#pragma once
// MenuScreenViewModel: shows the menu screen and builds the menu's tabs when its view is made; the
// background pattern follows the current tab (the pawn pattern on the regular tab, none elsewhere).
//
//   viewModelService->CreateAndShowIfNotExist<MenuScreenViewModel>(nullptr);   // the view builder, in the menu
//
// The view is made once per process (the view builder only disables it for a level); when it goes,
// the tabs service is disposed with it. Main thread only.
#include <memory>

#include "game/ui/menu/menu_screen.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/vm/view_model_kinds.h"

namespace game {

class MenuScreenViewModel final : public ViewModelScreen<MenuScreen> {
 public:
  using Inject = platform::di::Deps<ViewScreenService, MenuScreenTabsService>;
  MenuScreenViewModel(std::shared_ptr<ViewScreenService> viewScreenService,
                      std::shared_ptr<MenuScreenTabsService> menuScreenTabsService);

 protected:
  void OnViewCreated() override;
  void UnSubscribeView() override;

 private:
  void OnTabChanged(Tab& tab);

  std::shared_ptr<MenuScreenTabsService> _menuScreenTabsService;
  platform::ScopedConnection _tabChanged;
};

}  // namespace game
