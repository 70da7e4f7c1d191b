#pragma once
// ViewBuilder: makes the UI root once and switches the user interface between the menu and a level.
//
//   viewBuilder->Initialization([] { /* consent gate, then the menu */ });
//   viewBuilder->SetStateToMenu();   // tab bar on, menu screen shown
//   viewBuilder->SetStateToGame();   // tab bar off, menu screen disabled (kept for the way back)
//
// Initialization: the root (UIRoot::Create: "Main Camera" and the canvases), the tab bar disabled,
// ViewService.Initialize (dialog and screen roots), ViewModelService.Initialize (the runtime view
// models in order), then the callback.
// The menu screen is MenuScreenViewModel's view once the UI installer binds the view containers
// (ViewService) next to the view-model service; until then a plain code-built menu screen stands in
// so start-up still reaches a menu.
// Lifetime: one per container; the root is persistent and outlives every scene. Main thread only.
#include <functional>
#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/core/states/i_game_state_views.h"
#include "game/ui/kit/ui_view.h"
#include "game/ui/menu/navigation_tab_buttons.h"
#include "game/ui/l10n/localization_service.h"
#include "game/ui/views/ui_root.h"
#include "game/ui/views/view_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/base/ref.h"
#include "platform/di/container.h"

namespace game {

class ViewBuilder final : public IGameStateViews {
 public:
  static constexpr int kScreensCanvasOrder = UIRoot::kScreensCanvasOrder;
  static constexpr int kNavigationCanvasOrder = UIRoot::kNavigationCanvasOrder;
  static constexpr int kDynamicCanvasOrder = UIRoot::kDynamicCanvasOrder;
  static constexpr const char* kCameraName = UIRoot::kCameraName;
  static constexpr float kCameraZ = UIRoot::kCameraZ;

  static constexpr const char* kTabBarTemplate = "templates/ui/menu/tab_bar";

  using Inject = platform::di::Deps<LocalizationService, platform::di::Optional<ViewService>,
                                    platform::di::Optional<ViewModelService>, platform::di::Optional<CreateManager>,
                                    platform::di::Optional<NavigationTabButtons>>;
  // ArgumentNullException naming the missing type; the view and view-model services may be null
  // while the UI installer does not bind them.
  explicit ViewBuilder(std::shared_ptr<LocalizationService> localizationService,
                       std::shared_ptr<ViewService> viewService = nullptr,
                       std::shared_ptr<ViewModelService> viewModelService = nullptr,
                       std::shared_ptr<CreateManager> createManager = nullptr,
                       std::shared_ptr<NavigationTabButtons> tabButtons = nullptr);

  void Initialization(std::function<void()> onComplete);
  void SetStateToMenu() override;
  void SetStateToGame() override;

  bool IsInitialized() const { return _uiRoot.IsAlive(); }
  UIRoot* Root() const { return _uiRoot.Get(); }
  platform::scene::GameObject* DialogsRoot() const;
  UIView* MenuScreen() const;
  UIView* NavigationCanvas() const { return _uiRoot ? _uiRoot->NavigationCanvas() : nullptr; }

 private:
  void CreateTabBar();
  void CreateStandInMenuScreen();
  bool UsesMenuViewModel() const { return _viewModelService && _viewService; }

  std::shared_ptr<LocalizationService> _localizationService;
  std::shared_ptr<ViewService> _viewService;
  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<NavigationTabButtons> _tabButtons;
  platform::Ref<UIRoot> _uiRoot;
  std::shared_ptr<UIViewFade> _standInMenuScreen;
};

}  // namespace game
