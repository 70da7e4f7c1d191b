#pragma once
// MenuScreenTabsService: the menu's tabs. It builds the five tabs when the menu screen's view is made
// (blank, market, regular, blank, rooms, paired with the navigation bar's buttons of the same
// position, the regular tab selected), reports every tab change to analytics, sets the screens
// canvas match (width for the market, half otherwise), and keeps the rooms tab locked while the
// stars are below the unlock threshold.
//
//   menuTabs->CreateTabs(&menuScreen.TabsRoot());
//   menuTabs->SelectTab<StuffTabViewModel>();      // "open_window" {stuff_tab, user}
//
// The tab views come from the templates under templates/ui/tabs/ (kTabTemplates). Without a screens
// canvas match binding the match step is skipped. Lifetime: one per container; Dispose (also run by
// the menu screen view model when its view goes) drops every subscription. Main thread only.
#include <memory>

#include "game/level/progression/stars_progression_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/menu/navigation_tab_buttons.h"
#include "game/ui/menu/tabs_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/di/container.h"

namespace game {

// The screens canvas's width-or-height match; the UI root provides it.
class IScreensCanvasMatch {
 public:
  static constexpr float kWidth = 0.0f;
  static constexpr float kHalf = 0.5f;
  virtual ~IScreensCanvasMatch() = default;
  virtual void SetMatch(float match) = 0;
};

class MenuScreenTabsService final : public TabsService {
 public:
  static constexpr int kStartTabIndex = 2;
  static constexpr int kStuffTabIndex = 4;
  static constexpr const char* kTabTemplates[] = {"templates/ui/tabs/market_tab", "templates/ui/tabs/regular_tab",
                                                  "templates/ui/tabs/stuff_tab"};

  using Inject = platform::di::Deps<CreateManager, ViewModelService, NavigationTabButtons, StarsProgressionService,
                                    IAnalyticsService, platform::di::Optional<IScreensCanvasMatch>>;
  MenuScreenTabsService(std::shared_ptr<CreateManager> createManager, std::shared_ptr<ViewModelService> viewModelService,
                        std::shared_ptr<NavigationTabButtons> navigationTabButtons,
                        std::shared_ptr<StarsProgressionService> starsProgressionService,
                        std::shared_ptr<IAnalyticsService> analyticsService,
                        std::shared_ptr<IScreensCanvasMatch> screensCanvasMatch);

  void CreateTabs(platform::scene::Transform* root);
  void UpdateStuffTab();
  void Dispose() override;

 protected:
  void TabChanged() override;

 private:
  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<NavigationTabButtons> _navigationTabButtons;
  std::shared_ptr<StarsProgressionService> _starsProgressionService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<IScreensCanvasMatch> _screensCanvasMatch;
  platform::ScopedConnection _starsChanged;
};

}  // namespace game
