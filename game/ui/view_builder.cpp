/*
 * Creates the UI root once and switches the interface between menu and game by enabling or
 * disabling the navigation canvas and the menu screen. The menu takes one of two paths: a view
 * model when UsesMenuViewModel() holds, otherwise a simple screen built in code on first need.
 * Initialization has to run first, because the tab bar, the dialogs root and the simple screen are
 * all reached through the root it stores.
 */
#include "game/ui/view_builder.h"

#include "game/core/class_extensions.h"
#include "game/ui/kit/ui_nodes.h"
#include "game/ui/l10n/localization_ids.h"
#include "game/ui/l10n/localize_string.h"
#include "game/ui/menu/menu_screen_view_model.h"
#include "platform/app/log.h"
#include "platform/gui/canvas_group.h"

namespace game {

namespace {
const platform::Color kMenuBackground = platform::Color::FromBytes(58, 42, 92);
const platform::Color kTitle = platform::Color::FromBytes(255, 236, 200);
const platform::Color kSubtitle = platform::Color::FromBytes(214, 196, 236);
}  // namespace

ViewBuilder::ViewBuilder(std::shared_ptr<LocalizationService> localizationService, std::shared_ptr<ViewService> viewService,
                         std::shared_ptr<ViewModelService> viewModelService,
                         std::shared_ptr<CreateManager> createManager, std::shared_ptr<NavigationTabButtons> tabButtons)
    : _localizationService(ClassExtensions::ThrowIfNull(localizationService)),
      _viewService(std::move(viewService)),
      _viewModelService(std::move(viewModelService)),
      _createManager(std::move(createManager)),
      _tabButtons(std::move(tabButtons)) {}

void ViewBuilder::Initialization(std::function<void()> onComplete) {
  // A second call keeps the one root and only runs its callback.
  if (_uiRoot) {
    if (onComplete) onComplete();
    return;
  }
  UIRoot& root = UIRoot::Create();
  // Stored before the steps below because CreateTabBar reads it, and so that a nested call would
  // take the early return above.
  _uiRoot = &root;
  // Navigation starts hidden; SetStateToMenu turns it on.
  if (auto* navigation = root.NavigationCanvas()) navigation->Enable(false);
  if (_viewService) _viewService->Initialize(root);
  // The runtime view models make their views in the containers ViewService roots; without it they
  // would fail half-way through start-up.
  if (UsesMenuViewModel()) {
    // The tab bar comes first so that its buttons are already adopted when the runtime view models
    // start.
    CreateTabBar();
    _viewModelService->Initialize();
  } else if (_viewModelService) {
    platform::Log::Warning("[ViewBuilder] No ViewService is bound; the runtime view models are not started.");
  }
  if (onComplete) onComplete();
}

void ViewBuilder::CreateTabBar() {
  auto* navigation = _uiRoot ? _uiRoot->NavigationCanvas() : nullptr;
  auto* tabsRoot = navigation ? navigation->TabsRoot() : nullptr;
  // Any missing part skips the tab bar without an error, and start-up carries on.
  if (!tabsRoot || !_createManager || !_tabButtons) return;
  auto source = _createManager->LoadTemplate(kTabBarTemplate);
  auto& tabBar = _createManager->InstantiateTemplate(*source, tabsRoot);
  _tabButtons->Adopt(tabBar);
}

platform::scene::GameObject* ViewBuilder::DialogsRoot() const {
  auto* dynamic = _uiRoot ? _uiRoot->DynamicCanvas() : nullptr;
  auto* root = dynamic ? dynamic->DialogsRoot() : nullptr;
  return root ? &root->gameObject() : nullptr;
}

// Only looks the menu up and never makes it, so the result is null until a menu screen exists.
UIView* ViewBuilder::MenuScreen() const {
  if (UsesMenuViewModel()) {
    MenuScreenViewModel* found = nullptr;
    for (const auto& model : _viewModelService->Registers()) {
      // Each failed cast sets found back to null, so after a loop without a match it is null and
      // not the last model tried.
      if ((found = dynamic_cast<MenuScreenViewModel*>(model.get()))) break;
    }
    return found ? found->ModelView() : nullptr;
  }
  return _standInMenuScreen.get();
}

void ViewBuilder::CreateStandInMenuScreen() {
  auto* screens = _uiRoot ? _uiRoot->ScreensCanvas() : nullptr;
  auto* parent = screens ? screens->ScreenRoot() : nullptr;
  if (!parent) return;
  auto& screen = ui::CreateRect(parent->gameObject(), "MenuScreen", ui::RectSpec::Stretch());
  screen.AddComponent<platform::gui::CanvasGroup>();
  // Made before the texts so that they, as later siblings, are drawn over it.
  ui::AddImage(ui::CreateRect(screen, "Background", ui::RectSpec::Stretch()), kMenuBackground);
  auto& title = ui::CreateRect(screen, "Title", ui::RectSpec::Centered({0, 360}, {1000, 160}));
  ui::AddLabel(title, "", {120.0f, kTitle, platform::gui::TextAlignment::Center, true});
  title.AddComponent<LocalizeString>(LocalizationIds::UI_MAIN_SCREEN_TITLE);
  auto& subtitle = ui::CreateRect(screen, "Subtitle", ui::RectSpec::Centered({0, 220}, {1000, 80}));
  ui::AddLabel(subtitle, "", {48.0f, kSubtitle, platform::gui::TextAlignment::Center, false});
  subtitle.AddComponent<LocalizeString>(LocalizationIds::UI_MAIN_SCREEN_SUBTITLE);
  // Called once both LocalizeString components are in place, as the labels were made with empty
  // text.
  _localizationService->AddObservers(screen);
  _standInMenuScreen = std::make_shared<UIViewFade>(screen);
  // Starts disabled; the Show in SetStateToMenu brings it up.
  _standInMenuScreen->Enable(false);
}

void ViewBuilder::SetStateToMenu() {
  if (auto* navigation = NavigationCanvas()) navigation->Enable(true);
  if (UsesMenuViewModel()) {
    _viewModelService->CreateAndShowIfNotExist<MenuScreenViewModel>(nullptr);
    return;
  }
  if (!_standInMenuScreen) CreateStandInMenuScreen();
  if (_standInMenuScreen) _standInMenuScreen->Show(nullptr);
}

void ViewBuilder::SetStateToGame() {
  if (auto* navigation = NavigationCanvas()) navigation->Enable(false);
  if (UsesMenuViewModel()) {
    _viewModelService->GetOrCreateIfNotExist<MenuScreenViewModel>()->EnableView(false);
    return;
  }
  if (_standInMenuScreen) _standInMenuScreen->Enable(false);
}

}  // namespace game
