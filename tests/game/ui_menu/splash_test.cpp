// The splash of a completed polaroid picture: the regular tab's animated refresh after a level, the
// splash's flight to the rooms tab and its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/core/device/blocking_service.h"
#include "game/level/vfx/play_transform.h"
#include "game/ui/tabs/regular/splash_dialog_view_model.h"
#include "game/ui/views/view_service.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "tests/game/ui_menu/menu_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace game::ui_menu_test {
namespace {

using platform::Vector3;

float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class SplashTest : public MenuFixture {
 protected:
  // Four stars shown, then the fifth won in a level completes the first picture.
  void ReturnWithThePictureCompleted() {
    SetStars(4);
    StepSeconds(0.1);
    gameManager->ChangeState(GameState::Gameplay);
    SetStars(5);
    gameManager->ChangeState(GameState::Main);
    game.Resolve<LevelManager>()->OnLeaved.Raise();
  }
  platform::gui::RectTransform& Picture() const {
    return *RegularView().Polaroid()->Image()->gameObject().GetComponent<platform::gui::RectTransform>();
  }
  platform::scene::Transform* AboveTheDialogs() {
    return game.Resolve<ViewService>()->Root()->DynamicCanvas()->VFXRoot();
  }
  bool IsRegistered(const std::shared_ptr<SplashDialogViewModel>& splash) const {
    const auto& models = viewModels->Registers();
    return std::find(models.begin(), models.end(), std::static_pointer_cast<IViewModel>(splash)) != models.end();
  }
};

TEST_F(SplashTest, ACompletedPictureFlashesOverThePolaroidThenFliesToTheRoomsTabButton) {
  ReturnWithThePictureCompleted();
  ASSERT_TRUE(regular->IsAnimating());
  auto splash = regular->Splash();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(IsRegistered(splash));
  platform::Ref<SplashDialog> view(splash->ModelView());
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->IsShowing()) << "made hidden, the refresh fades it in";
  EXPECT_EQ(view->Background()->Sprite(), RegularView().Polaroid()->Image()->Sprite()) << "a copy of the picture";
  platform::Ref<platform::scene::Transform> window(view->Window());
  const platform::Rect picture = Picture().WorldBounds();
  const Vector3 pictureCentre = PlayTransform::WorldPosition(Picture().transform());
  const Vector3 roomsButton = PlayTransform::WorldPosition(TabButton(4).transform());
  ASSERT_GT(Distance(pictureCentre, roomsButton), 1.0f);

  int frames = 0;
  int firstSeen = -1, flightStart = -1;
  std::vector<float> flight;  // the window's distance to the button, frame by frame above the dialogs
  while (regular->IsAnimating() && frames < 60 * 10) {
    game.Step();
    ++frames;
    if (!view || !window) continue;
    if (firstSeen < 0 && view->Alpha() > 0.0f) {
      firstSeen = frames;
      // Over the picture, the size of it (the pop has only begun to grow it).
      auto* rect = window->gameObject().GetComponent<platform::gui::RectTransform>();
      const platform::Rect bounds = rect->WorldBounds();
      const float scale = window->LocalScale().x;
      EXPECT_NEAR(Distance(PlayTransform::WorldPosition(*window), pictureCentre), 0.0f, 1e-3f);
      EXPECT_NEAR(bounds.width / scale, picture.width, picture.width * 0.01f);
      EXPECT_NEAR(bounds.height / scale, picture.height, picture.height * 0.01f);
    }
    if (window->Parent() == AboveTheDialogs()) {
      if (flightStart < 0) flightStart = frames;
      flight.push_back(Distance(PlayTransform::WorldPosition(*window), roomsButton));
    }
  }
  EXPECT_FALSE(regular->IsAnimating());
  ASSERT_GT(firstSeen, 0) << "the splash never showed";
  EXPECT_NEAR(firstSeen / 60.0, 0.66 + 0.33 + 1.1725 + 0.66, 0.05) << "after the bar, the bounce and a pause";
  ASSERT_GT(flightStart, firstSeen) << "the window never went above the dialogs to fly";
  EXPECT_NEAR((flightStart - firstSeen) / 60.0, SplashDialogViewModel::kShowSeconds + 0.66, 0.05);
  // It flies for 1.33 s, then waits at the button until the picture has faded (1.99 s).
  ASSERT_NEAR(flight.size() / 60.0, SplashDialogViewModel::kHideSeconds, 0.05);
  EXPECT_GT(flight[10], 0.5f) << "still on its way";
  EXPECT_LT(flight[10], flight[0]);
  for (size_t i = static_cast<size_t>(PlayTransform::kFlightSeconds * 60.0f) + 1; i < flight.size(); ++i) {
    EXPECT_NEAR(flight[i], 0.0f, 1e-4f) << "frame " << i << " of the flight";
  }
  EXPECT_NEAR(frames / 60.0, 7.94, 0.1) << "the whole completion";

  EXPECT_TRUE(splash->IsDisposed());
  EXPECT_FALSE(IsRegistered(splash));
  EXPECT_FALSE(view) << "the splash's view goes with it";
  EXPECT_FALSE(window) << "and so does its window, wherever it flew";
  EXPECT_EQ(regular->Splash(), nullptr);
  EXPECT_TRUE(TabButton(4).IsNotificationProcess()) << "the rooms tab was not current: its badge pops";
  EXPECT_FALSE(game.Resolve<BlockingService>()->IsBlocking());
}

// A splash disposed while its window flies above the dialogs takes the window with it, and the
// refresh still ends and unblocks the interface.
TEST_F(SplashTest, ASplashGoneMidFlightLeavesNoWindowAboveTheDialogs) {
  ReturnWithThePictureCompleted();
  auto splash = regular->Splash();
  ASSERT_NE(splash, nullptr);
  platform::Ref<platform::scene::Transform> window(splash->ModelView()->Window());
  ASSERT_TRUE(game.StepUntil([&] { return window && window->Parent() == AboveTheDialogs(); }, 60 * 8));
  StepSeconds(0.5);
  splash->Dispose();
  EXPECT_FALSE(window);
  ASSERT_TRUE(game.StepUntil([&] { return !regular->IsAnimating(); }, 60 * 8));
  EXPECT_FALSE(game.Resolve<BlockingService>()->IsBlocking());
  splash->Dispose();  // a second dispose does nothing
  EXPECT_FALSE(IsRegistered(splash));
}

// Halfway through its show the splash covers the picture with its glare and streaks; the file is
// kept next to the tests to look at.
TEST_F(SplashTest, TheSplashOverTheCompletedPictureIsDrawn) {
  ReturnWithThePictureCompleted();
  StepSeconds(0.66 + 0.33 + 1.1725 + 0.66 + 0.5);
  ASSERT_NE(regular->Splash(), nullptr);
  const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots" / "splash_540x960.png";
  ASSERT_TRUE(SaveScreenshot(file, 540, 960));
  // The splash's window over the polaroid, and the sky beside the polaroid.
  EXPECT_TRUE(testing_support::ScreenshotShows(file, {0.40f, 0.35f, 0.60f, 0.45f}, {0.02f, 0.35f, 0.10f, 0.45f}));
}

}  // namespace
}  // namespace game::ui_menu_test
