#pragma once
// The whole game headless, with the menu screen, its tabs, the tab bar and the HUD built over it from
// the real templates: own canvases, containers and view-model registry, the game's services for the
// rest. Analytics and the screens canvas match are recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "game/core/states/game_manager.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/ui/hud/hud_screen_view_model.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/menu/menu_tab_selector.h"
#include "game/ui/menu/menu_screen_view_model.h"
#include "game/ui/menu/navigation_tab_buttons.h"
#include "game/ui/tabs/regular/regular_tab_view_model.h"
#include "game/ui/views/view_screen_service.h"
#include "game/ui/vm/view_model_service.h"
#include "tests/support/headless_game.h"

namespace game::ui_menu_test {

class RecordingAnalytics final : public IAnalyticsService {
 public:
  void SetSendingActive(bool) override {}
  void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool applyBaseParameters) override;
  // "name tab_id reason" of every event, with "+base" when sent with the base parameters.
  std::vector<std::string> lines;
};

class RecordingMatch final : public IScreensCanvasMatch {
 public:
  void SetMatch(float match) override { matches.push_back(match); }
  std::vector<float> matches;
};

class MenuFixture : public ::testing::Test {
 protected:
  MenuFixture();
  ~MenuFixture() override;

  void SetStars(int32_t count);
  UITabButton& TabButton(int index) const;
  UIRegularTab& RegularView() const;
  void StepSeconds(double seconds) { game.Step(static_cast<int>(seconds * 60.0 + 0.5)); }
  // Draws one frame offscreen at width x height, with the sprites the menu shows, and saves it as PNG.
  bool SaveScreenshot(const std::filesystem::path& file, int width, int height);

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<CreateManager> createManager;
  std::shared_ptr<GameManager> gameManager;
  std::shared_ptr<StarsProgressionService> stars;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingMatch> match = std::make_shared<RecordingMatch>();
  std::shared_ptr<ViewScreenService> screens;
  std::shared_ptr<NavigationTabButtons> buttons = std::make_shared<NavigationTabButtons>();
  std::shared_ptr<ViewModelService> viewModels;
  std::shared_ptr<MenuScreenTabsService> tabs;
  std::shared_ptr<UXService> ux;
  std::shared_ptr<GameService> gameService;
  std::shared_ptr<RegularTabViewModel> regular;
  std::shared_ptr<MenuScreenViewModel> menu;
  std::shared_ptr<HUDScreenViewModel> hud;
  platform::Ref<platform::scene::GameObject> screensCanvas;
  platform::Ref<platform::scene::GameObject> navigationCanvas;
};

}  // namespace game::ui_menu_test
