/*
 * Ties the tabs to the life of the menu screen's view: they are built when the view is made and
 * disposed when it goes, and each swap in between picks the background pattern.
 */
#include "game/ui/menu/menu_screen_view_model.h"

#include "game/ui/tabs/regular/regular_tab_view_model.h"

namespace game {

MenuScreenViewModel::MenuScreenViewModel(std::shared_ptr<ViewScreenService> viewScreenService,
                                         std::shared_ptr<MenuScreenTabsService> menuScreenTabsService)
    : ViewModelScreen<MenuScreen>(std::move(viewScreenService)),
      _menuScreenTabsService(ClassExtensions::ThrowIfNull(menuScreenTabsService)) {}

void MenuScreenViewModel::OnViewCreated() {
  // CreateTabs raises no OnTabChanged for its opening selection, so the handler first runs on the
  // first swap.
  _tabChanged = _menuScreenTabsService->OnTabChanged.Subscribe(Weak(&MenuScreenViewModel::OnTabChanged));
  if (MenuScreen* view = ModelView()) _menuScreenTabsService->CreateTabs(view->TabsRoot());
}

void MenuScreenViewModel::UnSubscribeView() {
  ViewModelScreen<MenuScreen>::UnSubscribeView();
  _tabChanged.Disconnect();
  _menuScreenTabsService->Dispose();
}

void MenuScreenViewModel::OnTabChanged(Tab& tab) {
  MenuScreen* view = ModelView();
  if (!view) return;
  // A blank tab has a null view model, so the cast yields null and the pattern goes off.
  if (std::dynamic_pointer_cast<RegularTabViewModel>(tab.ViewModel())) {
    view->SetPatternToPawn();
  } else {
    view->SetPatternToNone();
  }
}

}  // namespace game
