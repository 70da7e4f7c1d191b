#pragma once
// The UI root and its canvases: one persistent object made at start-up by the view builder and kept
// for the whole process.
//
//   UIRoot& root = UIRoot::Create();                   // every canvas below, the tab bar hidden
//   viewService->Initialize(root);                     // dialog and screen container roots
//   root.Screens()->SetMatch(MatchWithOrHeight::Width);
//
// | canvas           | order | what it holds                                              |
// | ScreensCanvas    | 2002  | ScreenRoot (menu screen, game screen), then VFXRoot         |
// | EffectCanvas     | 2003  | game effects (a fade view)                                 |
// | HUDCanvas        | 2004  | the menu HUD root (a plain rectangle; the HUD view is a screen) |
// | NavigationCanvas | 2005  | the tab bar (a fade view; Enable switches its taps with it) |
// | DynamicCanvas    | 3003  | dialogsRoot, then VFXRoot; `bottom` is the banner strip    |
//
// Every canvas is a camera-space canvas of the "Main Camera" made under the root, so UI rectangles
// and level objects share world coordinates.
// Lifetime: the root is DontDestroyOnLoad; the canvases adopted by runtime view models are never
// hidden or disposed before shut-down. Main thread only.
#include "game/ui/kit/ui_view.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/gui/canvas_scaler.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace game {

enum class MatchWithOrHeight { Width = 0, Half = 1, Height = 2 };

// The canvas of dialogs and of what draws above them; its match follows the screen's aspect.
class DynamicCanvas final : public platform::scene::Component {
 public:
  static constexpr const char* kMatchChangedWarning = "[Dynamic Canvas] Canvas match changed on {0}";

  // 1 for 3:4 and wider (x <= 0.75), 0.5 for 9:16 and taller (x = 1), linear between; x is the width
  // part of ScreenUtils::GetAspectSizeNormal.
  static float MatchFor(float aspectWidth);
  // Writes MatchFor(aspectWidth) to the scaler, warning only when the value changes.
  void ApplyMatch(float aspectWidth);

  void Bind(platform::gui::CanvasScaler* scaler, platform::scene::Transform* vfxRoot,
            platform::scene::Transform* dialogsRoot, platform::gui::RectTransform* bottom);
  platform::gui::CanvasScaler* Scaler() const { return _scaler.Get(); }
  platform::scene::Transform* VFXRoot() const { return _vfxRoot.Get(); }
  platform::scene::Transform* DialogsRoot() const { return _dialogsRoot.Get(); }
  platform::gui::RectTransform* Bottom() const { return _bottom.Get(); }

 private:
  platform::Ref<platform::gui::CanvasScaler> _scaler;
  platform::Ref<platform::scene::Transform> _vfxRoot;
  platform::Ref<platform::scene::Transform> _dialogsRoot;
  platform::Ref<platform::gui::RectTransform> _bottom;
};

// The canvas of the screens (menu, game screen) and of the penalty texts drawn with them.
class ScreensCanvas final : public platform::scene::Component {
 public:
  void Bind(platform::gui::CanvasScaler* scaler, platform::scene::Transform* screenRoot,
            platform::scene::Transform* vfxRoot);
  platform::gui::CanvasScaler* CanvasScaler() const { return _scaler.Get(); }
  platform::scene::Transform* ScreenRoot() const { return _screenRoot.Get(); }
  platform::scene::Transform* VFXRoot() const { return _vfxRoot.Get(); }
  // Width 0, Height 1, anything else 0.5; the canvas relays out at once.
  void SetMatch(MatchWithOrHeight match);

 private:
  platform::Ref<platform::gui::CanvasScaler> _scaler;
  platform::Ref<platform::scene::Transform> _screenRoot;
  platform::Ref<platform::scene::Transform> _vfxRoot;
};

// The root of the game-effect container.
class EffectCanvas final : public UIViewFade, public IViewScreen {};

// The tab bar's canvas. Enable(false) also takes its taps away (the fade view's canvas group), so a
// hidden bar never takes a touch.
class NavigationCanvas final : public UIViewFade, public IViewScreen {
 public:
  // The rectangle the five tab buttons go under, in bar order.
  platform::scene::Transform* TabsRoot() const { return _tabsRoot.Get(); }
  void SetTabsRoot(platform::scene::Transform* root) { _tabsRoot = root; }

 private:
  platform::Ref<platform::scene::Transform> _tabsRoot;
};

class UIRoot final : public platform::scene::Component {
 public:
  static constexpr int kScreensCanvasOrder = 2002;
  static constexpr int kEffectCanvasOrder = 2003;
  static constexpr int kHUDCanvasOrder = 2004;
  static constexpr int kNavigationCanvasOrder = 2005;
  static constexpr int kDynamicCanvasOrder = 3003;
  static constexpr float kTabBarHeight = 200.0f;
  static constexpr float kBannerHeight = 150.0f;
  static constexpr const char* kCameraName = "Main Camera";
  static constexpr float kCameraZ = -10.0f;

  // Makes the persistent root with its camera and canvases, the tab bar disabled.
  static UIRoot& Create();

  platform::scene::Camera* CameraController() const { return _camera.Get(); }
  game::DynamicCanvas* DynamicCanvas() const { return _dynamic.Get(); }
  game::ScreensCanvas* ScreensCanvas() const { return _screens.Get(); }
  game::EffectCanvas* EffectCanvas() const { return _effect.Get(); }
  game::NavigationCanvas* NavigationCanvas() const { return _navigation.Get(); }
  platform::scene::Transform* HUDCanvas() const { return _hud.Get(); }

 private:
  platform::Ref<platform::scene::Camera> _camera;
  platform::Ref<game::DynamicCanvas> _dynamic;
  platform::Ref<game::ScreensCanvas> _screens;
  platform::Ref<game::EffectCanvas> _effect;
  platform::Ref<game::NavigationCanvas> _navigation;
  platform::Ref<platform::scene::Transform> _hud;
};

}  // namespace game
