/*
 * Builds a menu of its own inside a started game: canvases, tab bar, screens and view models made
 * here, over services resolved from the running game. The constructor first brings the game to an
 * idle menu, then builds the view containers, the view-model registry and the tabs, and last the
 * models that need them. The destructor disposes the models before the registry and tabs they use.
 * The remaining functions give tests a way to set stars, reach views and record analytics events
 * as lines of text.
 */
#include "tests/game/ui_menu/menu_fixture.h"

#include <set>

#include "game/core/device/blocking_service.h"
#include "game/core/states/game_state_loader.h"
#include "game/services/rate_us/rate_us_manager.h"
#include "game/core/device/i_delayed_call_service.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/tick/tickable_service.h"
#include "game/economy/lives/lives_manager.h"
#include "game/economy/lives/lives_service.h"
#include "game/level/flow/game_service.h"
#include "game/level/progression/regular_level_progression_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/ui/kit/ui_nodes.h"
#include "game/ui/l10n/localization_service.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/menu/menu_component_types.h"
#include "game/ui/ux/ux_service.h"
#include "game/ui/view_builder.h"
#include "platform/gui/image.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/component_type_registry.h"

namespace game::ui_menu_test {

// Flattens an event to one line: its name, the text of each value in entry order, then "+base" if
// base parameters were asked for. An event "open" with the values "3" and "menu" gives "open 3
// menu +base". Parameter names are dropped, so a change in their order changes the line.
void RecordingAnalytics::SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool applyBaseParameters) {
  std::string line = analyticEvent->Name();
  // Kept in a local so that the entries outlive the loop even if Parameters() returns a temporary.
  const AnalyticParameters parameters = analyticEvent->Parameters();
  for (const auto& entry : parameters.Entries()) line += " " + AnalyticValueText(entry.second);
  if (applyBaseParameters) line += " +base";
  lines.push_back(line);
}

MenuFixture::MenuFixture() {
  game.Start();
  auto transitions = game.Resolve<TransitionManager>();
  // Being in the menu state is not enough: a transition may still be running, and building on top
  // of it would mix its changes with the fixture's.
  EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
  // The stand-in menu of the UI root stays out of the way of the one built here.
  game.Resolve<ViewBuilder>()->SetStateToGame();

  createManager = game.Resolve<CreateManager>();
  gameManager = game.Resolve<GameManager>();
  stars = game.Resolve<StarsProgressionService>();

  // Both canvases take their order from ViewBuilder's constants, so they are layered like the
  // game's own.
  auto& screensRoot = ui::CreateCanvasRoot("TestScreensCanvas", ViewBuilder::kScreensCanvasOrder, true);
  screensCanvas = &screensRoot;
  auto& screenRoot = ui::CreateRect(screensRoot, "ScreenRoot", ui::RectSpec::Stretch());
  auto& navigation = ui::CreateCanvasRoot("TestNavigationCanvas", ViewBuilder::kNavigationCanvasOrder, true);
  navigationCanvas = &navigation;
  auto& bar = createManager->InstantiateTemplate(*createManager->LoadTemplate("templates/ui/menu/tab_bar"),
                                                 &navigation.transform());
  // The bar's buttons are adopted before the tabs service is created over them below.
  buttons->Adopt(bar);

  screens = std::make_shared<ViewScreenService>(createManager);
  screens->SetRoot(&screenRoot.transform());
  screens->SetTemplates({createManager->LoadTemplate("templates/ui/menu/menu_screen"),
                         createManager->LoadTemplate("templates/ui/menu/hud_canvas")});
  // The runtime list is empty, so this registry creates no view models by itself; it holds only
  // what is registered or requested here.
  viewModels = std::make_shared<ViewModelService>(std::make_shared<RuntimeViewModels>(), createManager);
  tabs = std::make_shared<MenuScreenTabsService>(createManager, viewModels, buttons, stars, analytics, match);
  // The UX and game services over this fixture's view-model registry, which the game may not bind.
  ux = std::make_shared<UXService>(viewModels, game.Resolve<InterstitialService>(), game.Resolve<AdsConditionService>());
  // Uses the ux made above, so that dialogs opened by the game service land in this fixture's
  // registry.
  gameService = std::make_shared<GameService>(game.Resolve<InterstitialService>(), game.Resolve<AdsConditionService>(),
                                              game.Resolve<GameStateLoader>(), game.Resolve<LevelManager>(), ux,
                                              game.Resolve<RateUsManager>(), game.Resolve<LivesService>(),
                                              std::make_shared<MenuTabSelector>(tabs));
  regular = std::make_shared<RegularTabViewModel>(
      tabs, gameManager, gameService, game.Resolve<LevelManager>(),
      game.Resolve<RegularLevelProgressionService>(), stars, game.Resolve<SettingsCatalogue>(),
      game.Resolve<GamePlayDataService>(), game.Resolve<LocalizationSystem>(), game.Resolve<BlockingService>(),
      game.Resolve<IDelayedCallService>(), viewModels);
  // The model is built by hand with its own arguments, so the registry must be told about it for
  // lookups to find this one. The destructor has to undo this.
  viewModels->Registrate(std::static_pointer_cast<IViewModel>(regular));

  hud = std::make_shared<HUDScreenViewModel>(screens, tabs, ux, game.Resolve<LivesManager>(),
                                             game.Resolve<LivesService>(), stars, game.Resolve<TickableService>(),
                                             gameManager, analytics);
  // The HUD is initialised before the menu is shown, and its view is switched on after it.
  hud->Initialize();
  menu = std::make_shared<MenuScreenViewModel>(screens, tabs);
  menu->ShowView(nullptr);
  hud->EnableView(true);

  auto localization = game.Resolve<LocalizationService>();
  // Runs once the screens and the bar exist, so both trees already hold their texts when they are
  // handed over.
  localization->AddObservers(screensRoot);
  localization->AddObservers(navigation);
  game.Step(30);
}

// Menu and HUD go first because they use the screens and tabs. The registry follows, and the tabs
// service, which the regular tab also holds, goes last.
MenuFixture::~MenuFixture() {
  if (menu) menu->Dispose();
  if (hud) hud->Dispose();
  if (viewModels) {
    viewModels->Dispose();
    // Registered by hand above, so its dispose did not unregister it; the registry would keep the
    // tab, the game service and, through the UX service, the registry itself.
    viewModels->UnRegistrate(std::static_pointer_cast<IViewModel>(regular));
  }
  if (tabs) tabs->Dispose();
}

// Writes straight into the running game's stored data without going through the stars service.
void MenuFixture::SetStars(int32_t count) {
  game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Stars().GetData()->SetStarsCount(count);
}

// Returns a reference, so a missing button has to throw; the test then fails with a message
// instead of a null access.
UITabButton& MenuFixture::TabButton(int index) const {
  UITabButton* button = buttons->Button(index);
  if (!button) throw std::logic_error("no tab button at that position");
  return *button;
}

// Valid only while the regular tab has a view; before it is made or after it is disposed, this
// throws.
UIRegularTab& MenuFixture::RegularView() const {
  UIRegularTab* view = regular->ModelView();
  if (!view) throw std::logic_error("the regular tab has no view");
  return *view;
}

bool MenuFixture::SaveScreenshot(const std::filesystem::path& file, int width, int height) {
  return game.SaveScreenshot(file, width, height);
}

}  // namespace game::ui_menu_test
