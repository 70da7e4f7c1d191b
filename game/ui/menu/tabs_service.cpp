/*
 * Keeps the tab list and swaps between tabs when a button is clicked or code asks for a view
 * model's tab. Both routes end in SwapTabs, which records the current tab before running the
 * virtual TabChanged step.
 */
#include "game/ui/menu/tabs_service.h"

#include "game/core/class_extensions.h"

namespace game {

TabsService::TabsService(std::shared_ptr<CreateManager> createManager)
    : _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _viewTabService(_createManager->Instantiate<ViewTabService>()) {}

void TabsService::Initialize(platform::scene::Transform* root, std::vector<std::shared_ptr<Tab>> tabs, int startIndex) {
  // Old click subscriptions go first, so a repeated Initialize does not leave buttons handled
  // twice.
  _buttonClicks.clear();
  _currentTab.reset();
  _viewTabService->SetRoot(root);
  _tabs = std::move(tabs);
  for (const auto& tab : _tabs) {
    if (tab->ViewModel()) tab->ViewModel()->Initialize(_viewTabService);
    if (IViewTabButton* button = tab->Button()) {
      _buttonClicks.emplace_back(
          button->OnButtonClicked.Subscribe(platform::BindWeak(this, &TabsService::OnTabButtonClicked)));
    }
  }
  SelectTab(startIndex);
  for (const auto& tab : _tabs) {
    if (tab->ViewModel()) tab->ViewModel()->CompleteInitialize();
  }
}

void TabsService::SelectTab(int index) {
  for (size_t i = 0; i < _tabs.size(); ++i) {
    if (static_cast<int>(i) == index) {
      _tabs[i]->Select();
    } else {
      _tabs[i]->Deselect();
    }
  }
}

void TabsService::SwapTabs(Tab* disable, Tab* enable) {
  if (!enable) return;
  // Deselect comes before Select, so swapping a tab with itself still ends with it selected.
  if (disable) disable->Deselect();
  enable->Select();
  for (const auto& tab : _tabs) {
    if (tab.get() == enable) _currentTab = tab;
  }
  TabChanged();
}

void TabsService::TabChanged() {
  // The local shared_ptr keeps the tab alive while handlers run, even if one of them swaps again.
  if (auto current = _currentTab) OnTabChanged.Raise(*current);
}

Tab* TabsService::FirstActiveTab() const {
  for (const auto& tab : _tabs) {
    if (tab->IsActive()) return tab.get();
  }
  return nullptr;
}

void TabsService::OnTabButtonClicked(IViewTabButton& button) {
  if (button.IsLocked() || button.IsActive()) return;
  Tab* enable = nullptr;
  for (const auto& tab : _tabs) {
    if (tab->Button() == &button) {
      enable = tab.get();
      break;
    }
  }
  if (!enable) return;
  // The tab to leave is found by its button's state, not _currentTab, which is still null before
  // the first swap.
  SwapTabs(FirstActiveTab(), enable);
}

void TabsService::Dispose() { _buttonClicks.clear(); }

}  // namespace game
