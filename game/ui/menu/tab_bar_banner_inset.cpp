/*
 * Moves the tab bar and resizes the screens whenever the banner's showing state changes. Apply
 * sets values computed from the current inset instead of adding to the old ones, so repeated calls
 * do not drift and a hidden banner writes zero back.
 */
#include "game/ui/menu/tab_bar_banner_inset.h"

#include "platform/base/bind_weak.h"
#include "game/core/class_extensions.h"
#include "platform/gui/rect_transform.h"

namespace game {

TabBarBannerInset::TabBarBannerInset(std::shared_ptr<AdSystem> adSystem, std::shared_ptr<ViewService> viewService)
    : _adSystem(ClassExtensions::ThrowIfNull(std::move(adSystem))),
      _viewService(ClassExtensions::ThrowIfNull(std::move(viewService))) {
  _bannerShowing = _adSystem->Banner()->OnShowingChanged.Subscribe(platform::BindWeak(this, &TabBarBannerInset::Apply));
}

float TabBarBannerInset::Inset() const {
  if (!_adSystem->Banner()->IsShowing()) return 0.0f;
  // Without a bottom rectangle the inset is 0, as if no banner were showing.
  auto* bottom = _viewService->DynamicBottom();
  return bottom ? bottom->SizeDelta().y : 0.0f;
}

namespace {

platform::gui::RectTransform* RectOf(platform::scene::Transform* transform) {
  return transform ? transform->gameObject().GetComponent<platform::gui::RectTransform>() : nullptr;
}

}  // namespace

void TabBarBannerInset::Apply() {
  UIRoot* root = _viewService->Root();
  if (!root) return;
  const float inset = Inset();
  if (auto* tabs = RectOf(root->NavigationCanvas() ? root->NavigationCanvas()->TabsRoot() : nullptr)) {
    tabs->SetAnchoredPosition({tabs->AnchoredPosition().x, inset});
  }
  // The screens stand on the strip too, so what sits just above the tab bar keeps its room.
  if (auto* screens = RectOf(root->ScreensCanvas() ? root->ScreensCanvas()->ScreenRoot() : nullptr)) {
    // For an inset of 100 the height delta is -100 and the shift is 50. On a vertically stretched
    // rectangle with a centred pivot, that lifts the bottom edge by 100 and leaves the top in
    // place.
    screens->SetSizeDelta({screens->SizeDelta().x, -inset});
    screens->SetAnchoredPosition({screens->AnchoredPosition().x, inset * 0.5f});
  }
}

}  // namespace game
