#pragma once
// TabBarBannerInset: while the banner shows, the menu's tab bar sits on top of the banner strip instead
// of under it, and the screens stand on the strip, so a tap on a tab or a button never lands on the ad.
//
//   container.Bind<TabBarBannerInset>().AsSingle().NonLazy();   // follows the banner by itself
//
// The strip's height is the dynamic canvas's bottom rectangle. Main thread only.
#include <memory>

#include "game/economy/ads/ad_system.h"
#include "game/ui/views/view_service.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class TabBarBannerInset final : public platform::Trackable {
 public:
  using Inject = platform::di::Deps<AdSystem, ViewService>;
  TabBarBannerInset(std::shared_ptr<AdSystem> adSystem, std::shared_ptr<ViewService> viewService);

  // The bar's bottom edge above the screen's bottom, in canvas units: the strip's height or 0.
  float Inset() const;

 private:
  void Apply();

  std::shared_ptr<AdSystem> _adSystem;
  std::shared_ptr<ViewService> _viewService;
  platform::ScopedConnection _bannerShowing;
};

}  // namespace game
