/*
 * Assembles the menu's tabs under the screen's root, then reacts to two later signals: a tab swap
 * and a change in the star count. CreateTabs gives the base class templates, view models and bar
 * buttons, and the base drives selection from there. Swaps come back through the TabChanged
 * override, while star changes reach UpdateStuffTab through a subscription that Dispose drops
 * along with the button clicks.
 */
#include "game/ui/menu/menu_screen_tabs_service.h"

#include "game/core/class_extensions.h"
#include "game/ui/menu/open_window_analytic_event.h"
#include "game/ui/tabs/market/market_tab_view_model.h"
#include "game/ui/tabs/regular/regular_tab_view_model.h"
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"
#include "platform/base/bind_weak.h"
#include "platform/scene/game_object.h"

namespace game {

MenuScreenTabsService::MenuScreenTabsService(std::shared_ptr<CreateManager> createManager,
                                             std::shared_ptr<ViewModelService> viewModelService,
                                             std::shared_ptr<NavigationTabButtons> navigationTabButtons,
                                             std::shared_ptr<StarsProgressionService> starsProgressionService,
                                             std::shared_ptr<IAnalyticsService> analyticsService,
                                             std::shared_ptr<IScreensCanvasMatch> screensCanvasMatch)
    : TabsService(createManager),
      _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _navigationTabButtons(ClassExtensions::ThrowIfNull(navigationTabButtons)),
      _starsProgressionService(ClassExtensions::ThrowIfNull(starsProgressionService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _screensCanvasMatch(std::move(screensCanvasMatch)) {}

// Children are gathered into a list before any is destroyed, so the walk over the root does not
// depend on whether Destroy changes ChildCount or shifts the indices. A null root skips this
// clearing.
void MenuScreenTabsService::CreateTabs(platform::scene::Transform* root) {
  if (root) {
    std::vector<platform::scene::GameObject*> children;
    for (size_t i = 0; i < root->ChildCount(); ++i) children.push_back(&root->Child(i)->gameObject());
    for (auto* child : children) platform::scene::Destroy(*child);
  }
  // The templates must be in the container before Initialize runs, because each view model makes
  // its view from that container there.
  ViewTabService::Templates templates;
  for (const char* key : kTabTemplates) templates.push_back(_createManager->LoadTemplate(key));
  TabContainer()->SetTemplates(std::move(templates));

  auto market = _viewModelService->GetOrCreateIfNotExist<MarketTabViewModel>();
  auto regular = _viewModelService->GetOrCreateIfNotExist<RegularTabViewModel>();
  auto stuff = _viewModelService->GetOrCreateIfNotExist<StuffTabViewModel>();
  // Button may return null for a position the bar does not fill. Its tab is still created, but it
  // gets no click subscription and reads as neither active nor locked.
  auto button = [buttons = _navigationTabButtons](int index) -> IViewTabButton* { return buttons->Button(index); };
  std::vector<std::shared_ptr<Tab>> tabs{
      std::make_shared<BlankTab>(button(0)),         std::make_shared<MarketTab>(market, button(1)),
      std::make_shared<RegularTab>(regular, button(2)), std::make_shared<BlankTab>(button(3)),
      std::make_shared<StuffTab>(stuff, button(kStuffTabIndex))};
  // The opening selection goes through SelectTab(int), which skips TabChanged, so building the
  // tabs sends no analytics event and sets no canvas match.
  Initialize(root, std::move(tabs), kStartTabIndex);

  _starsChanged =
      _starsProgressionService->OnChanged.Subscribe(platform::BindWeak(this, &MenuScreenTabsService::UpdateStuffTab));
  // The subscription only reports later changes, so the lock state for the current stars is
  // applied once by hand.
  UpdateStuffTab();
}

// Takes the last tab in the list, so the stuff tab has to stay at the end, where kStuffTabIndex (4
// of 0 to 4) puts it.
void MenuScreenTabsService::UpdateStuffTab() {
  if (Tabs().empty()) return;
  IViewTabButton* button = Tabs().back()->Button();
  if (!button) return;
  if (_starsProgressionService->IsStuffTabLocked()) {
    button->Lock();
  } else {
    button->Unlock();
  }
}

void MenuScreenTabsService::TabChanged() {
  // The base raises OnTabChanged first. The current tab is read afterwards, so it reflects a swap
  // made by one of those handlers.
  TabsService::TabChanged();
  Tab* current = CurrentTab();
  if (!current) return;
  _analyticsService->SendEvent(std::make_shared<OpenWindowAnalyticEvent>(current->Id(), OpenWindowAnalyticEvent::kReasonUser),
                               true);
  if (_screensCanvasMatch) {
    const bool market = dynamic_cast<MarketTab*>(current) != nullptr;
    _screensCanvasMatch->SetMatch(market ? IScreensCanvasMatch::kWidth : IScreensCanvasMatch::kHalf);
  }
}

void MenuScreenTabsService::Dispose() {
  _starsChanged.Disconnect();
  TabsService::Dispose();
}

}  // namespace game
