// The menu's tab bar and screens stand on the banner strip while the banner shows, and go back down
// when the no-ads grant takes it away.
#include <gtest/gtest.h>

#include "game/core/states/game_manager.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/ads/ads_manager.h"
#include "game/ui/menu/tab_bar_banner_inset.h"
#include "game/ui/views/view_service.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "tests/support/headless_game.h"

namespace game::ui_menu_test {
namespace {

platform::gui::RectTransform& RectOf(platform::scene::Transform* transform) {
  return *transform->gameObject().GetComponent<platform::gui::RectTransform>();
}

TEST(TabBarBannerInsetTest, TheTabBarAndScreensStandOnTheStripOnlyWhileTheBannerShows) {
  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  game.Start();
  auto banner = game.Resolve<AdSystem>()->Banner();
  ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && banner->IsShowing(); }))
      << "the first menu load shows the banner";

  UIRoot& root = *game.Resolve<ViewService>()->Root();
  auto& tabBar = RectOf(root.NavigationCanvas()->TabsRoot());
  auto& screens = RectOf(root.ScreensCanvas()->ScreenRoot());
  const float strip = root.DynamicCanvas()->Bottom()->SizeDelta().y;
  ASSERT_GT(strip, 0.0f);
  EXPECT_FLOAT_EQ(game.Resolve<TabBarBannerInset>()->Inset(), strip);
  EXPECT_FLOAT_EQ(tabBar.AnchoredPosition().y, strip);
  // The tab bar's bottom edge meets the strip's top edge on screen.
  EXPECT_NEAR(tabBar.WorldCorners()[0].y, root.DynamicCanvas()->Bottom()->WorldCorners()[1].y, 0.01f);
  EXPECT_NEAR(screens.WorldCorners()[0].y, tabBar.WorldCorners()[0].y, 0.01f) << "the screens stand on the strip";

  game.Resolve<AdsManager>()->AwardNoAds();
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_FLOAT_EQ(tabBar.AnchoredPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(screens.SizeDelta().y, 0.0f);
  EXPECT_FLOAT_EQ(screens.AnchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace game::ui_menu_test
