/*
 * Builds the persistent object tree that the interface hangs from: a camera and five canvases,
 * with references to them kept in UIRoot. Create makes each canvas and its child rectangles, adds
 * the component that represents it where there is one, and binds the children to that component.
 * The scaling methods work on the bound scaler and do nothing without one, so Bind has to come
 * before them.
 */
#include "game/ui/views/ui_root.h"

#include <algorithm>
#include <cmath>

#include "game/core/utils/engine/screen_utils.h"
#include "game/ui/kit/ui_nodes.h"
#include "platform/app/log.h"
#include "platform/base/format.h"
#include "platform/gui/canvas.h"
#include "platform/gui/gui_system.h"

namespace game {

namespace {
const platform::Color kTabBar = platform::Color::FromBytes(34, 24, 54);

// Parenting to the root makes the canvas persist across scene loads along with it.
platform::scene::GameObject& CreateCanvas(platform::scene::GameObject& root, const char* name, int order) {
  auto& canvas = ui::CreateCanvasRoot(name, order, false);
  canvas.transform().SetParent(&root.transform());
  return canvas;
}
}  // namespace

// The ramp covers widths 0.75 to 1: 0.875 gives t = 0.5 and a match of 0.75, while 0.6 clamps to t
// = 0 and gives 1.
float DynamicCanvas::MatchFor(float aspectWidth) {
  const float t = std::clamp((aspectWidth - 0.75f) * 4.0f, 0.0f, 1.0f);
  return 1.0f - 0.5f * t;
}

void DynamicCanvas::ApplyMatch(float aspectWidth) {
  auto* scaler = _scaler.Get();
  if (!scaler) return;
  const float match = MatchFor(aspectWidth);
  // The tolerance absorbs float rounding, so repeated calls with the same aspect neither write to
  // the scaler nor log.
  if (std::fabs(match - scaler->MatchWidthOrHeight()) < 1e-6f) return;
  scaler->SetMatchWidthOrHeight(match);
  platform::Log::Warning(platform::Format(kMatchChangedWarning, match));
}

void DynamicCanvas::Bind(platform::gui::CanvasScaler* scaler, platform::scene::Transform* vfxRoot,
                         platform::scene::Transform* dialogsRoot, platform::gui::RectTransform* bottom) {
  _scaler = scaler;
  _vfxRoot = vfxRoot;
  _dialogsRoot = dialogsRoot;
  _bottom = bottom;
}

void ScreensCanvas::Bind(platform::gui::CanvasScaler* scaler, platform::scene::Transform* screenRoot,
                         platform::scene::Transform* vfxRoot) {
  _scaler = scaler;
  _screenRoot = screenRoot;
  _vfxRoot = vfxRoot;
}

void ScreensCanvas::SetMatch(MatchWithOrHeight match) {
  auto* scaler = _scaler.Get();
  if (!scaler) return;
  switch (match) {
    case MatchWithOrHeight::Width: scaler->SetMatchWidthOrHeight(0.0f); break;
    case MatchWithOrHeight::Height: scaler->SetMatchWidthOrHeight(1.0f); break;
    // Takes Half and also any value outside the enum.
    default: scaler->SetMatchWidthOrHeight(0.5f); break;
  }
}

// Each call makes another root; ViewBuilder::Initialization is what keeps it to one.
UIRoot& UIRoot::Create() {
  auto& object = platform::scene::GameObject::Create("UIRoot");
  platform::scene::DontDestroyOnLoad(object);
  auto& root = object.AddComponent<UIRoot>();

  auto& camera = platform::scene::GameObject::Create(kCameraName, &object.transform());
  camera.transform().SetPosition({0, 0, kCameraZ});
  root._camera = &camera.AddComponent<platform::scene::Camera>();
  // What shows around a picture that does not fill the screen (a room above the banner strip): a
  // warm dark wood, like a frame, rather than black.
  if (auto* gui = platform::gui::GuiSystem::TryCurrent()) gui->SetClearColor(platform::Color::FromBytes(74, 58, 48));

  // Children in draw order; the canvases' own orders decide, creation order breaks ties.
  auto& screens = CreateCanvas(object, "ScreensCanvas", kScreensCanvasOrder);
  // ScreenRoot is made before VFXRoot so that effects, as the later sibling, draw over the
  // screens.
  auto& screenRoot = ui::CreateRect(screens, "ScreenRoot", ui::RectSpec::Stretch());
  auto& screensVfx = ui::CreateRect(screens, "VFXRoot", ui::RectSpec::Stretch());
  root._screens = &screens.AddComponent<game::ScreensCanvas>();
  root._screens->Bind(screens.GetComponent<platform::gui::CanvasScaler>(), &screenRoot.transform(), &screensVfx.transform());

  auto& effect = CreateCanvas(object, "EffectCanvas", kEffectCanvasOrder);
  root._effect = &effect.AddComponent<game::EffectCanvas>();
  root._effect->Enable(true);

  auto& hud = CreateCanvas(object, "HUDCanvas", kHUDCanvasOrder);
  // This canvas gets no view component, so only its transform is kept.
  root._hud = &hud.transform();

  auto& navigation = CreateCanvas(object, "NavigationCanvas", kNavigationCanvasOrder);
  // The anchors span the bottom edge, so a width of 0 means the full canvas width, and the bottom
  // pivot makes the 200 units of height grow upwards.
  auto& tabBar = ui::CreateRect(navigation, "TabBar", {{0, 0}, {1, 0}, {0, 0}, {0, kTabBarHeight}, {0.5f, 0}});
  ui::AddImage(tabBar, kTabBar, true);
  root._navigation = &navigation.AddComponent<game::NavigationCanvas>();
  root._navigation->SetTabsRoot(&tabBar.transform());
  // Stays off until ViewBuilder::SetStateToMenu enables it.
  root._navigation->Enable(false);

  auto& dynamic = CreateCanvas(object, "DynamicCanvas", kDynamicCanvasOrder);
  auto& dialogsRoot = ui::CreateRect(dynamic, "dialogsRoot", ui::RectSpec::Stretch());
  auto& dynamicVfx = ui::CreateRect(dynamic, "VFXRoot", ui::RectSpec::Stretch());
  auto& bottom = ui::CreateRect(dynamic, "bottom", {{0, 0}, {1, 0}, {0, 0}, {0, kBannerHeight}, {0.5f, 0}});
  root._dynamic = &dynamic.AddComponent<game::DynamicCanvas>();
  // The effects root is passed before the dialogs root, the reverse of their creation order; both
  // are Transform pointers, so a swap would still compile.
  root._dynamic->Bind(dynamic.GetComponent<platform::gui::CanvasScaler>(), &dynamicVfx.transform(),
                      &dialogsRoot.transform(), bottom.GetComponent<platform::gui::RectTransform>());
  // Needs the scaler bound just above. The aspect is read once here, so a later change of screen
  // shape needs another ApplyMatch call.
  root._dynamic->ApplyMatch(ScreenUtils::GetAspectSizeNormal().x);
  return root;
}

}  // namespace game
