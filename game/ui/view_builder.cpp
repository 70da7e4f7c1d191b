#include "game/ui/view_builder.h"

#include "game/core/class_extensions.h"
#include "game/ui/kit/ui_nodes.h"
#include "game/ui/l10n/localization_ids.h"
#include "game/ui/l10n/localize_string.h"
#include "platform/gui/canvas_group.h"
#include "platform/scene/camera.h"

namespace game {

namespace {
const platform::Color kMenuBackground = platform::Color::FromBytes(58, 42, 92);
const platform::Color kTitle = platform::Color::FromBytes(255, 236, 200);
const platform::Color kSubtitle = platform::Color::FromBytes(214, 196, 236);
const platform::Color kTabBar = platform::Color::FromBytes(34, 24, 54);
}  // namespace

ViewBuilder::ViewBuilder(std::shared_ptr<LocalizationService> localizationService)
    : _localizationService(ClassExtensions::ThrowIfNull(localizationService, "localizationService")) {}

void ViewBuilder::Initialization(std::function<void()> onComplete) {
  auto& root = platform::scene::GameObject::Create("UIRoot");
  platform::scene::DontDestroyOnLoad(root);
  _uiRoot = &root;

  // The level camera lives with the UI root: every canvas is a camera-space canvas of it.
  auto& camera = platform::scene::GameObject::Create(kCameraName, &root.transform());
  camera.transform().SetPosition({0, 0, kCameraZ});
  camera.AddComponent<platform::scene::Camera>();

  auto& screens = ui::CreateCanvasRoot("ScreensCanvas", kScreensCanvasOrder, false);
  screens.transform().SetParent(&root.transform());
  _screenRoot = &ui::CreateRect(screens, "ScreenRoot", ui::RectSpec::Stretch());

  auto& navigation = ui::CreateCanvasRoot("NavigationCanvas", kNavigationCanvasOrder, false);
  navigation.transform().SetParent(&root.transform());
  ui::AddImage(ui::CreateRect(navigation, "TabBar", {{0, 0}, {1, 0}, {0, 0}, {0, 200}, {0.5f, 0}}), kTabBar, true);
  _navigation = std::make_shared<UIViewFade>(navigation);
  _navigation->Enable(false);

  auto& dynamic = ui::CreateCanvasRoot("DynamicCanvas", kDynamicCanvasOrder, false);
  dynamic.transform().SetParent(&root.transform());
  _dialogsRoot = &ui::CreateRect(dynamic, "dialogsRoot", ui::RectSpec::Stretch());

  if (onComplete) onComplete();
}

void ViewBuilder::CreateMenuScreen() {
  auto* parent = _screenRoot.Get();
  if (!parent) return;
  auto& screen = ui::CreateRect(*parent, "MenuScreen", ui::RectSpec::Stretch());
  screen.AddComponent<platform::gui::CanvasGroup>();
  ui::AddImage(ui::CreateRect(screen, "Background", ui::RectSpec::Stretch()), kMenuBackground);
  auto& title = ui::CreateRect(screen, "Title", ui::RectSpec::Centered({0, 360}, {1000, 160}));
  ui::AddLabel(title, "", {120.0f, kTitle, platform::gui::TextAlignment::Center, true});
  title.AddComponent<LocalizeString>(LocalizationIds::UI_MAIN_SCREEN_TITLE);
  auto& subtitle = ui::CreateRect(screen, "Subtitle", ui::RectSpec::Centered({0, 220}, {1000, 80}));
  ui::AddLabel(subtitle, "", {48.0f, kSubtitle, platform::gui::TextAlignment::Center, false});
  subtitle.AddComponent<LocalizeString>(LocalizationIds::UI_MAIN_SCREEN_SUBTITLE);
  _localizationService->AddObservers(screen);
  _menuScreen = std::make_shared<UIViewFade>(screen);
  _menuScreen->Enable(false);
}

void ViewBuilder::SetStateToMenu() {
  if (_navigation) _navigation->Enable(true);
  if (!_menuScreen) CreateMenuScreen();
  if (_menuScreen) _menuScreen->Show(nullptr);
}

void ViewBuilder::SetStateToGame() {
  if (_navigation) _navigation->Enable(false);
  if (_menuScreen) _menuScreen->Enable(false);
}

}  // namespace game
