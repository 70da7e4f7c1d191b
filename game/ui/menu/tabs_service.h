#pragma once
// TabsService: the tab model of a screen with a tab bar: a list of tabs, one selected at a time,
// switched by the tab buttons' clicks, with a container of its own for the tabs' views.
//
//   tabs->Initialize(&tabsRoot, {blank, market, regular, blank2, stuff}, 2);   // regular selected
//   auto c = tabs->OnTabChanged.Subscribe([](Tab& tab) { ... });               // after every swap
//   tabs->SelectTab<StuffTabViewModel>();                                      // bring the player there
//
// Rules:
// - Initialize: the container's root, then each tab's view model Initialize(container) (its view made
//   hidden) and a subscription to its button's click, then SelectTab(startIndex) (no CurrentTab, no
//   event), then each view model's CompleteInitialize.
// - A click on a locked or already active button is ignored; otherwise SwapTabs from the first active
//   tab to the clicked one: Deselect, Select, CurrentTab, then the tab-changed step (virtual; the base
//   raises OnTabChanged).
// - SelectTab<M> swaps to the first tab whose view model is an M, even when that tab is active.
// - Dispose drops the click subscriptions; the tabs and their buttons stay as they are.
//
// Lifetime: the service owns its tabs (shared_ptr) and its ViewTabService; handlers of OnTabChanged
// may swap again. Main thread only.
#include <memory>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "game/ui/menu/tab.h"
#include "game/ui/views/view_tab_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/steps.h"
#include "platform/scene/transform.h"

namespace game {

class TabsService : public platform::di::IDisposable, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<CreateManager>;
  explicit TabsService(std::shared_ptr<CreateManager> createManager);
  ~TabsService() override = default;

  const std::vector<std::shared_ptr<Tab>>& Tabs() const { return _tabs; }
  Tab* CurrentTab() const { return _currentTab.get(); }
  const std::shared_ptr<ViewTabService>& TabContainer() const { return _viewTabService; }

  void Initialize(platform::scene::Transform* root, std::vector<std::shared_ptr<Tab>> tabs, int startIndex);
  // Selects the tab at `index` and deselects the others, in list order; sets nothing, raises nothing.
  void SelectTab(int index);
  void SwapTabs(Tab* disable, Tab* enable);

  template <typename M>
  void SelectTab() {
    Tab* target = nullptr;
    for (const auto& tab : _tabs) {
      if (std::dynamic_pointer_cast<M>(tab->ViewModel())) {
        target = tab.get();
        break;
      }
    }
    if (target) SwapTabs(FirstActiveTab(), target);
  }
  template <typename M>
  M* GetTab() const {
    for (const auto& tab : _tabs) {
      if (auto* typed = dynamic_cast<M*>(tab.get())) return typed;
    }
    return nullptr;
  }
  template <typename M>
  std::shared_ptr<M> GetTabViewModel() const {
    for (const auto& tab : _tabs) {
      if (auto typed = std::dynamic_pointer_cast<M>(tab->ViewModel())) return typed;
    }
    return nullptr;
  }

  void Dispose() override;

  platform::Event<Tab&> OnTabChanged;

 protected:
  // Runs after every swap; the base raises OnTabChanged with the current tab.
  virtual void TabChanged();
  Tab* FirstActiveTab() const;

 private:
  void OnTabButtonClicked(IViewTabButton& button);

  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<ViewTabService> _viewTabService;
  std::vector<std::shared_ptr<Tab>> _tabs;
  std::shared_ptr<Tab> _currentTab;
  std::vector<platform::ScopedConnection> _buttonClicks;
};

}  // namespace game
