#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "game/level/data/game_play_settings.h"
#include "game/core/storage/game_fast_data.h"
#include "game/level/items/level_container.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_timer.h"
#include "game/level/touch/touch_miss_click_logic.h"
#include "game/level/play/regular_level_gameplay.h"
#include "platform/app/log.h"
#include "platform/gui/gui_system.h"
#include "platform/scene/camera.h"
#include "platform/host/engine_stack.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "tests/game/level_flow/level_flow_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace game::level_flow_test {
namespace {

using platform::Vector2;

class RegularLevelFlowTest : public LevelFlowFixture {};

TEST_F(RegularLevelFlowTest, TappingEveryCatOfTheFirstLevelAtItsWorldPointCompletesIt) {
  StartRegularLevel(1);
  // Guards the loop below, which would pass without a single tap if the level had no items.
  ASSERT_GE(Items().size(), 13u);
  EXPECT_EQ(Presenter().Model().Name(), "level_1_cat");
  int completions = 0;
  // Declared after the counter it captures, so it disconnects before the counter goes out of
  // scope.
  platform::ScopedConnection completed = Level().OnCompleted().Subscribe([&] { ++completions; });

  for (LevelItem* item : Items()) {
    auto point = TapPointOf(*item);
    ASSERT_TRUE(point) << item->gameObject().Name() << " has no point a tap can reach";
    TapWorld(*point);
    EXPECT_TRUE(item->IsCollected()) << item->gameObject().Name();
    StepSeconds(0.3);
  }
  EXPECT_TRUE(Presenter().IsCompleted());
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(levelManager->IsCompletingState());
  EXPECT_EQ(Presenter().Timer().RemainingTime() > 0.0f, true);
}

// The same win as above, but each tap is converted to screen pixels and sent through the input
// queue, so it also checks the conversion and the touch layer.
TEST_F(RegularLevelFlowTest, TappingScreenPointsThroughTheTouchLayerWinsTheFirstLevel) {
  StartRegularLevel(1);
  for (LevelItem* item : Items()) {
    auto point = TapPointOf(*item);
    ASSERT_TRUE(point);
    TapScreen(ScreenOf(*point));
    EXPECT_TRUE(item->IsCollected()) << item->gameObject().Name() << " at screen " << ScreenOf(*point).x << ","
                                     << ScreenOf(*point).y;
    StepSeconds(0.3);
  }
  EXPECT_TRUE(Presenter().IsCompleted());
  EXPECT_TRUE(levelManager->IsCompletingState());
}

TEST_F(RegularLevelFlowTest, MissesCostPenaltySecondsUntilTheCountdownRunsOut) {
  StartRegularLevel(1);
  LevelTimer& timer = Presenter().Timer();
  int timeOuts = 0;
  platform::ScopedConnection timedOut = timer.OnTimeOut.Subscribe([&] { ++timeOuts; });
  auto empty = EmptyPoint();
  ASSERT_TRUE(empty);

  const float before = timer.RemainingTime();
  TapWorld(*empty);
  // One miss costs 5 s, and TapWorld steps one frame of 1/60 s, which the countdown loses as well.
  EXPECT_NEAR(timer.RemainingTime(), before - 5.0f - 1.0f / 60.0f, 0.05f);
  EXPECT_EQ(Presenter().LevelStatistics().PenaltyTime, 5);

  // Misses spaced past the quick-miss window each cost the full penalty, until no time is left.
  for (int i = 0; i < 60 && timeOuts == 0; ++i) {
    StepSeconds(0.6);
    TapWorld(*empty);
  }
  game.Step(2);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FLOAT_EQ(timer.RemainingTime(), 0.0f);
  EXPECT_FALSE(Presenter().IsCompleted());
}

// A point of the bare picture that is on screen and under no blocking UI, in screen pixels.
std::optional<Vector2> FreeScreenPoint(const std::function<std::optional<Vector2>(int)>& emptyPoint,
                                       const std::function<Vector2(Vector2)>& screenOf) {
  const auto* camera = platform::scene::Camera::Main();
  const auto* gui = platform::gui::GuiSystem::TryCurrent();
  if (!camera) return std::nullopt;
  const Vector2 size = camera->ScreenSize();
  for (int nth = 0; auto world = emptyPoint(nth); ++nth) {
    const Vector2 screen = screenOf(*world);
    const bool onScreen = screen.x > 40 && screen.y > 40 && screen.x < size.x - 40 && screen.y < size.y - 40;
    if (onScreen && !(gui && gui->Raycast(screen))) return screen;
  }
  return std::nullopt;
}

// Holding a press must not dodge the penalty: a finger lifted where it went down is the miss a tap
// there is, however long it was held; a finger that dragged the picture is none.
TEST_F(RegularLevelFlowTest, APressHeldOnTheBarePictureIsAMissLikeATapAndADragIsNone) {
  StartRegularLevel(1);
  const auto screen = FreeScreenPoint([&](int nth) { return EmptyPoint(nth); },
                                      [&](Vector2 world) { return ScreenOf(world); });
  ASSERT_TRUE(screen);
  const TouchMissClickLogic& misses = Presenter().LevelSelection().TouchMissClickLogic();
  auto missEvents = [&] {
    game.Step(5);  // the analytics queue sends one event a frame
    const auto names = game.AnalyticsEventNames();
    return std::count(names.begin(), names.end(), "missclick");
  };

  TapScreen(*screen);
  EXPECT_EQ(misses.MissClicksCount(), 1);
  EXPECT_EQ(missEvents(), 1);

  StepSeconds(0.6);
  PressScreen(*screen, 0.7);
  EXPECT_EQ(misses.MissClicksCount(), 2) << "a 0.7 s press is a miss as a tap is";
  EXPECT_EQ(missEvents(), 2);

  StepSeconds(0.6);
  DragScreen(*screen, *screen + Vector2{0, 120});
  EXPECT_EQ(misses.MissClicksCount(), 2) << "a drag is no miss";
  EXPECT_EQ(missEvents(), 2);
}

TEST_F(RegularLevelFlowTest, QuickMissesBlockTouchesForTwoSecondsThenFindsWorkAgain) {
  StartRegularLevel(1);
  LevelItem* cat = Items().front();
  auto point = TapPointOf(*cat);
  auto empty = EmptyPoint();
  ASSERT_TRUE(point && empty);
  const float before = Presenter().Timer().RemainingTime();

  // Each round is one tap frame plus 18 frames, so four rounds last 76 frames, about 1.3 s. With
  // three penalties of 5 s that makes the 16.3 s expected below.
  for (int i = 0; i < 4; ++i) {
    TapWorld(*empty);
    StepSeconds(0.3);
  }
  // Three misses cost time, the fourth started the block and cost nothing.
  EXPECT_NEAR(Presenter().Timer().RemainingTime(), before - 15.0f - 1.3f, 0.1f);
  TapWorld(*point);
  EXPECT_FALSE(cat->IsCollected()) << "a tap during the block finds nothing";

  // Together with the 0.3 s already passed since the fourth miss, this goes beyond the two-second
  // block.
  StepSeconds(2.0);
  TapWorld(*point);
  EXPECT_TRUE(cat->IsCollected());
}

TEST_F(RegularLevelFlowTest, LeavingDisposesTheLevelAndItsPictureAndReturnsToTheMenu) {
  StartRegularLevel(1);
  // Taken while the level still exists, since the presenter can't be reached after leaving;
  // IsAlive then tells whether the picture's object was destroyed.
  platform::Ref<platform::scene::GameObject> container(&Presenter().ViewModel().Environment().Container->gameObject());
  gameService->LeaveLevel(false);
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu() && !levelManager->CurrentLevel(); }));
  WaitForTransitionEnd();
  EXPECT_FALSE(container.IsAlive());
  // Leaving again with nothing to leave changes nothing.
  gameService->LeaveLevel(false);
  EXPECT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }));
}

TEST_F(RegularLevelFlowTest, AFailedBuildIsLoggedLeavesNothingBehindAndReturnsToTheMenu) {
  auto settings = game.Resolve<GamePlaySettings>();
  // Points the first level at items that don't exist, so the build fails after the start was
  // accepted.
  settings->allLevels.front().Value.ItemsKey = "pictures/regular/nowhere/items";
  platform::LogCapture log;
  game.Resolve<GameFastData>()->LevelNumber()->SetData(1);
  gameService->StartRegularLevel();
  // The log is awaited first: the game is still in the menu when the start is requested, so
  // waiting for the menu alone could pass before the build had failed.
  ASSERT_TRUE(game.StepUntil([&] { return log.Contains("Level build failed"); }));
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }, 2400));
  game.Step();
  EXPECT_EQ(levelManager->CurrentLevel(), nullptr);
  auto& world = game.Host().Stack().World();
  // Looks through both scenes, so a half-built level container left in either of them is found.
  for (auto* scene : {&world.ActiveScene(), &world.PersistentScene()}) {
    for (auto* root : scene->RootObjects()) {
      EXPECT_TRUE(root->GetComponentsInChildren<LevelRegularContainer>(true).empty()) << root->Name();
    }
  }
}

// One case per level, so the levels are drawn side by side: drawing a level for the first time bakes
// every item's highlight, which is what takes the time. Each level starts over the one before it
// (level 1 over the menu), as the finish dialog's continue does.
constexpr int kRegularLevelCount = 6;

// The countdown's pill at the top centre, and the level picture beside it between the pill and the
// pause button: without the HUD the two show the same sky or leaves.
constexpr testing_support::PixelRegion kTimerPill{0.36f, 0.03f, 0.64f, 0.075f};
constexpr testing_support::PixelRegion kPictureBesideIt{0.17f, 0.03f, 0.33f, 0.075f};

class EveryRegularLevelTest : public LevelFlowFixture, public ::testing::WithParamInterface<int> {
 protected:
  void StartOverTheRunningLevel(int number) {
    game.Resolve<GameFastData>()->LevelNumber()->SetData(number);
    gameService->StartRegularLevel();
    ASSERT_TRUE(game.StepUntil([&] {
      return levelManager->CurrentLevel() && gameManager->IsGameplay() && Presenter().Model().Number() == number;
    })) << "level " << number;
    WaitForTransitionEnd();
  }
};

TEST_P(EveryRegularLevelTest, IsBuiltOverTheLevelBeforeAndAScreenshotOfItMidPlayIsWritten) {
  ASSERT_EQ(static_cast<int>(game.Resolve<GamePlaySettings>()->allLevels.size()), kRegularLevelCount)
      << "the game's levels changed: give every level a case";
  const int number = GetParam();
  if (number > 1) StartOverTheRunningLevel(number - 1);
  if (HasFatalFailure()) return;
  StartOverTheRunningLevel(number);
  if (HasFatalFailure()) return;
  // Find half of the animals, then look.
  auto items = Items();
  for (size_t i = 0; i < items.size() / 2; ++i) {
    if (auto point = TapPointOf(*items[i])) TapWorld(*point);
    StepSeconds(0.4);
  }
  // Next to the test program, in the build folder.
  const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots" /
                    ("level_" + std::to_string(number) + ".png");
  EXPECT_TRUE(SaveScreenshot(file)) << file;
  EXPECT_TRUE(testing_support::ScreenshotShows(file, kTimerPill, kPictureBesideIt));
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryRegularLevelTest, ::testing::Range(1, kRegularLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace game::level_flow_test
