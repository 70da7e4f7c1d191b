/*
 * Runs a headless engine stack with a simulated ad SDK and checks which pointer events the overlay
 * keeps for the ad and which it lets through to the game. Events pushed into the input queue are
 * dispatched by the next frame, and reachedGame counts those a game listener hears. Time moves
 * only by running frames, so an ad is scripted, loaded, waited for and then shown, in that order.
 * The last two tests draw the overlay and save pictures of it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/app/time.h"
#include "platform/gui/gui_system.h"
#include "platform/host/ad_overlay.h"
#include "platform/host/engine_stack.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"

namespace platform::host::testing {
namespace {

// Both ends of each range are equal, which leaves the random generator no say in the timing: the
// waits in the tests can sit just past 0.1 s for start-up and 0.5 s for a load.
sdk::AdsSimulationSettings PlayerSettings() {
  sdk::AdsSimulationSettings s;
  s.viewer = "player";
  s.initLatency = {0.1, 0.1};
  s.loadLatency = {0.5, 0.5};
  s.rewardedWatch = {20.0, 20.0};
  s.skipAfterSeconds = 5.0;
  s.displayFailureRate = 0.0;
  return s;
}

EngineStackOptions Headless() {
  EngineStackOptions options;
  options.headless = true;
  options.contentDir = HIDEAWAY_CONTENT_DIR;
  return options;
}

class AdOverlayTest : public ::testing::Test {
 protected:
  AdOverlayTest()
      : stack(Headless()),
        sdk(std::make_shared<sdk::MediationSdk>(PlayerSettings(), std::mt19937_64(3))),
        overlay(stack.Gui(), stack.Input(), nullptr, sdk) {
    _heard = stack.Input().OnPointer.Subscribe([this](const input::PointerEvent&) { ++reachedGame; });
    sdk->InitializeSdk();
    // Longer than the 0.1 s the SDK takes to start, so each test begins with it ready.
    Seconds(0.2);
  }

  // Rounds to whole frames at 60 a second and adds one, so that a delay ending exactly on the
  // boundary has passed: 0.2 s gives 12 + 1 = 13 frames.
  void Seconds(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5) + 1;
    for (int i = 0; i < frames; ++i) stack.Engine().RunFrame();
  }
  Vector2 Screen() const { return const_cast<EngineStack&>(stack).Gui().ScreenSize(); }
  // Both events go out in a single frame, so a tap the game hears adds 2 to reachedGame.
  void Tap(Vector2 at) {
    stack.Input().Push({input::PointerEvent::Down, 0, at});
    stack.Input().Push({input::PointerEvent::Up, 0, at});
    stack.Engine().RunFrame();
  }
  void ShowRewarded() {
    // The outcome is scripted before the load that uses it up.
    sdk->Script().Rewarded({"load:ok"});
    sdk->LoadRewardedAd("r");
    Seconds(0.6);
    ASSERT_TRUE(sdk->IsRewardedAdReady("r"));
    sdk->ShowRewardedAd("r");
    Seconds(0.5);
    ASSERT_TRUE(sdk->CurrentShow() && sdk->CurrentShow()->IsDisplayed());
  }

  // The overlay refers to the stack's gui and input, so the stack is declared first and destroyed
  // last.
  EngineStack stack;
  std::shared_ptr<sdk::MediationSdk> sdk;
  AdOverlay overlay;
  int reachedGame = 0;

 private:
  ScopedConnection _heard;
};

TEST_F(AdOverlayTest, WhileAnAdShowsNoTapReachesTheGameAndTheOverlayTakesClicksAndClose) {
  Tap(Screen() * 0.5f);
  EXPECT_EQ(reachedGame, 2) << "no ad: the game hears down and up";
  reachedGame = 0;

  ShowRewarded();
  EXPECT_TRUE(overlay.IsModal());
  const AdOverlay::FullScreenLayout layout = AdOverlay::LayoutFor(Screen());
  // Only about half a second of the ad has played and closing takes five, so this tap must neither
  // close it nor fall through to the game.
  Tap(layout.closeButton.Center());  // the close button is not there yet
  Tap(layout.body.Center());
  stack.Input().Push({input::PointerEvent::Wheel, 0, Screen() * 0.5f, 1.0f});
  stack.Engine().RunFrame();
  EXPECT_EQ(reachedGame, 0);
  EXPECT_TRUE(sdk->CurrentShow()->clicked);
  EXPECT_NE(sdk->CurrentShow(), nullptr);

  // Together with the half second spent in ShowRewarded this passes the five-second mark, and the
  // same spot now closes the ad.
  Seconds(5.0);
  Tap(layout.closeButton.Center());
  Seconds(0.1);
  EXPECT_EQ(sdk->CurrentShow(), nullptr) << "closed by the player";
  EXPECT_EQ(reachedGame, 0);
  Tap(Screen() * 0.5f);
  EXPECT_EQ(reachedGame, 2);
}

// The game heard the press before the ad came up, so it must get the matching release too, or it
// would go on believing a finger is down. The move in between is swallowed, which leaves 2 events
// and not 3.
TEST_F(AdOverlayTest, APressFromBeforeTheAdKeepsItsReleaseSoTheGameHoldsNoStuckFinger) {
  stack.Input().Push({input::PointerEvent::Down, 0, Screen() * 0.5f});
  stack.Engine().RunFrame();
  ShowRewarded();
  stack.Input().Push({input::PointerEvent::Move, 0, Screen() * 0.4f});
  stack.Input().Push({input::PointerEvent::Up, 0, Screen() * 0.4f});
  stack.Engine().RunFrame();
  EXPECT_EQ(reachedGame, 2) << "the down and its up; the move under the ad is the ad's";
}

TEST_F(AdOverlayTest, ATapOnTheBannerIsItsClickAndReachesNothingBelow) {
  sdk->Script().Banner({"load:ok"});
  sdk->CreateBanner("b", sdk::BannerPosition::BottomCenter);
  sdk->ShowBanner("b");
  Seconds(0.6);
  const Rect banner = AdOverlay::BannerRect(Screen());
  // The banner is 320 units wide on a screen counted as 640 units high: at 1920 pixels high that
  // makes 960. Its y of 0 is the bottom edge, as screen coordinates start at the bottom left.
  EXPECT_NEAR(banner.width, 320.0f * Screen().y / 640.0f, 0.01f);
  EXPECT_NEAR(banner.Center().x, Screen().x * 0.5f, 0.01f);
  EXPECT_EQ(banner.y, 0.0f);
  int clicks = 0;
  ScopedConnection c = sdk->Banner().OnAdClicked.Subscribe([&](const std::string&, const sdk::AdInfo&) { ++clicks; });
  Tap(banner.Center());
  Seconds(0.1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(reachedGame, 0);
  // Ten pixels above the banner's top edge. Without a full-screen ad only the banner's own
  // rectangle is kept from the game.
  Tap({banner.Center().x, banner.y + banner.height + 10.0f});
  EXPECT_EQ(reachedGame, 2) << "above the banner the game hears taps";
}

// Looked at by hand: ad_overlay_rewarded.png beside the test program.
TEST_F(AdOverlayTest, TheRewardedOverlayAndTheBannerAreDrawnOverTheGameFrame) {
  auto renderer = render::Renderer::CreateOffscreen(540, 960);
  ASSERT_TRUE(renderer);
  stack.Gui().SetRenderer(renderer.get());
  stack.Gui().SetClearColor(Color(0.2f, 0.5f, 0.8f));
  sdk->Script().Banner({"load:ok"});
  sdk->CreateBanner("b", sdk::BannerPosition::BottomCenter);
  sdk->ShowBanner("b");
  ShowRewarded();
  // Past the five seconds after which the ad can be closed, so the picture shows the overlay in
  // that later state.
  Seconds(6.0);
  const auto file = std::filesystem::current_path() / "ad_overlay_rewarded.png";
  EXPECT_TRUE(renderer->SaveScreenshot(file));
  // The renderer is local to this test and dies before the fixture's stack, so the gui must drop
  // its pointer first.
  stack.Gui().SetRenderer(nullptr);
  EXPECT_TRUE(std::filesystem::exists(file));
}

// Looked at by hand: ad_overlay_interstitial.png beside the test program.
TEST_F(AdOverlayTest, TheInterstitialOverlayAndTheBannerAreDrawnOverTheGameFrame) {
  auto renderer = render::Renderer::CreateOffscreen(540, 960);
  ASSERT_TRUE(renderer);
  stack.Gui().SetRenderer(renderer.get());
  stack.Gui().SetClearColor(Color(0.2f, 0.5f, 0.8f));
  sdk->Script().Banner({"load:ok"});
  sdk->CreateBanner("b", sdk::BannerPosition::BottomCenter);
  sdk->ShowBanner("b");
  sdk->Script().Interstitial({"load:ok"});
  sdk->LoadInterstitial("i");
  // One wait covers both loads, the banner's and the interstitial's, as each takes 0.5 s.
  Seconds(0.6);
  ASSERT_TRUE(sdk->IsInterstitialReady("i"));
  sdk->ShowInterstitial("i");
  Seconds(6.0);
  // Six seconds on and with no tap, the interstitial is still up: it doesn't close by itself
  // within that time.
  ASSERT_TRUE(sdk->CurrentShow() && sdk->CurrentShow()->IsDisplayed());
  EXPECT_TRUE(overlay.IsModal());
  const auto file = std::filesystem::current_path() / "ad_overlay_interstitial.png";
  EXPECT_TRUE(renderer->SaveScreenshot(file));
  stack.Gui().SetRenderer(nullptr);
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace platform::host::testing
