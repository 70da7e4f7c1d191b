#pragma once
// HUDScreenViewModel: the menu HUD, a runtime view model. Its view is made at start-up and starts
// hidden; every game-state change enables it in the menu and disables it in a level, without
// animation. It follows the lives state (infinity, full, not full), the refill timer every second
// and the stars count, hides the lives indicator on the rooms tab, and opens the lives and settings
// dialogs from its buttons ("open_window" {lives_dialog|settings_dialog, user} first).
//
//   viewModelService->Create(ViewModelType::Of<HUDScreenViewModel>());   // the runtime list
//
// The HUD canvas comes from the screens container (template templates/ui/menu/hud_canvas) and is kept
// above the menu screen each time it is enabled. Main thread only.
#include <memory>

#include "game/core/states/game_manager.h"
#include "game/core/tick/tickable_service.h"
#include "game/economy/lives/lives_manager.h"
#include "game/economy/lives/lives_service.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/hud/hud_canvas.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/ux/ux_service.h"
#include "game/ui/vm/view_model_kinds.h"

namespace game {

class HUDScreenViewModel final : public ViewModelScreen<HUDCanvas> {
 public:
  using Inject = platform::di::Deps<ViewScreenService, MenuScreenTabsService, UXService, LivesManager, LivesService,
                                    StarsProgressionService, TickableService, GameManager, IAnalyticsService>;
  HUDScreenViewModel(std::shared_ptr<ViewScreenService> viewScreenService,
                     std::shared_ptr<MenuScreenTabsService> menuScreenTabsService, std::shared_ptr<UXService> uxService,
                     std::shared_ptr<LivesManager> livesManager, std::shared_ptr<LivesService> livesService,
                     std::shared_ptr<StarsProgressionService> starsProgressionService,
                     std::shared_ptr<TickableService> tickableService, std::shared_ptr<GameManager> gameManager,
                     std::shared_ptr<IAnalyticsService> analyticsService);

  using ViewModelScreen<HUDCanvas>::Initialize;
  void Initialize() override;
  void EnableView(bool trigger) override;

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewDisposed() override;

 private:
  void OnGameStateChanged();
  void OnTabChanged(Tab& tab);
  void OnSecondsTick();
  void OnLivesStateChanged();
  void OnStarsChanged();
  void OnSettingsClicked();
  void OnLivesClicked();

  std::shared_ptr<MenuScreenTabsService> _menuScreenTabsService;
  std::shared_ptr<UXService> _uxService;
  std::shared_ptr<LivesManager> _livesManager;
  std::shared_ptr<LivesService> _livesService;
  std::shared_ptr<StarsProgressionService> _starsProgressionService;
  std::shared_ptr<TickableService> _tickableService;
  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  platform::ScopedConnection _gameStateChanged;
  platform::ScopedConnection _tabChanged;
  platform::ScopedConnection _secondsTick;
  platform::ScopedConnection _settingsClicked;
  platform::ScopedConnection _livesClicked;
  platform::ScopedConnection _starsChanged;
  platform::ScopedConnection _livesStateChanged;
};

}  // namespace game
