#pragma once
// Builds the UI root and switches the user interface between the menu and a level.
//
// The root holds the screens canvas (menu screen), the navigation canvas (tab bar) and the dialogs
// canvas; it is persistent, so it survives the switch to the scene "Game".
#include <functional>
#include <memory>

#include "game/ui/kit/ui_view.h"
#include "game/ui/l10n/localization_service.h"
#include "platform/base/ref.h"
#include "platform/di/container.h"

namespace game {

class ViewBuilder {
 public:
  static constexpr int kScreensCanvasOrder = 2002;
  static constexpr int kNavigationCanvasOrder = 2005;
  static constexpr int kDynamicCanvasOrder = 3003;
  static constexpr const char* kCameraName = "Main Camera";
  static constexpr float kCameraZ = -10.0f;

  using Inject = platform::di::Deps<LocalizationService>;
  explicit ViewBuilder(std::shared_ptr<LocalizationService> localizationService);

  // Creates the UI root, switches the navigation canvas off, then calls onComplete.
  void Initialization(std::function<void()> onComplete);
  // Tab bar on; the menu screen shown (made first when it does not exist yet).
  void SetStateToMenu();
  // Tab bar off; the menu screen's view disabled.
  void SetStateToGame();

  bool IsInitialized() const { return _uiRoot.IsAlive(); }
  platform::scene::GameObject* DialogsRoot() const { return _dialogsRoot.Get(); }
  UIView* MenuScreen() const { return _menuScreen.get(); }
  UIView* NavigationCanvas() const { return _navigation.get(); }

 private:
  void CreateMenuScreen();

  std::shared_ptr<LocalizationService> _localizationService;
  platform::Ref<platform::scene::GameObject> _uiRoot;
  platform::Ref<platform::scene::GameObject> _screenRoot;
  platform::Ref<platform::scene::GameObject> _dialogsRoot;
  std::shared_ptr<UIViewFade> _navigation;
  std::shared_ptr<UIViewFade> _menuScreen;
};

}  // namespace game
