/*
 * Runs LevelRegularPresenter with the real model, camera, timer and selection of the fixture. The
 * tests call Build first, act through the presenter or by selecting items, and then read the
 * effect on the parts it drives. The last test constructs presenters by hand to check their null
 * arguments.
 */
#include "game/level/play/level_regular_presenter.h"

#include <gtest/gtest.h>

#include "tests/game/level_play/regular_level_fixture.h"

namespace level_play_testing {
namespace {

TEST_F(RegularLevelTest, ProgressIsTheFoundShareAndZeroWithoutItems) {
  Build(0);
  EXPECT_FLOAT_EQ(presenter->GetProgress01(), 0.0f);
  // A second level in the same test needs the first one torn down by hand. The framework calls
  // TearDown again at the end, so it has to bear repeated calls.
  TearDown();
  items.clear();

  Build(4);
  SelectItem(0);
  EXPECT_FLOAT_EQ(presenter->GetProgress01(), 0.25f);
}

TEST_F(RegularLevelTest, CompleteLastStepLeavesOneFindToCompletion) {
  Build(4);
  SelectItem(1);
  // One of four items is found already, so this call collects items 0 and 2 and stops at three,
  // with the level still open.
  presenter->CompleteLastStep();
  EXPECT_EQ(FoundCount(), 3);
  const auto left = presenter->GetNonCollectedItems();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].Get(), &Item(3));
  EXPECT_FALSE(presenter->IsCompleted());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(gameService->collectCalls, 3);
  EXPECT_EQ(analytics->Named("find_item").size(), 3u);
}

TEST_F(RegularLevelTest, StartPauseAndDisposeDriveTheTimerAndTheCamera) {
  Build();
  // Blocked beforehand, so the check below proves that Start lifts the block.
  timer->Block(true);
  presenter->Start();
  EXPECT_FALSE(timer->IsBlocked());
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_TRUE(camera->IsRunning());

  presenter->Pause(true);
  EXPECT_TRUE(timer->IsPaused());
  EXPECT_TRUE(camera->IsPaused());
  presenter->Pause(false);
  EXPECT_FALSE(timer->IsPaused());
  EXPECT_FALSE(camera->IsPaused());

  int viewModelDisposals = 0;
  auto c = viewModel->OnDisposed.Subscribe([&] { ++viewModelDisposals; });
  presenter->Dispose();
  // The second call must do nothing: the view model's disposal is counted once.
  presenter->Dispose();
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_FALSE(camera->IsRunning());
  EXPECT_EQ(viewModelDisposals, 1);
  // The selection logic is disposed: taps no longer reach the level.
  controller->OnFingerDown.Raise({0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(crossVfx->crosses.empty());
}

TEST_F(RegularLevelTest, TheCameraFramesTheWholePictureAndTheCrossFollowsTheZoom) {
  Build();
  // Fully zoomed out, the view is at least as tall as the picture: a cross of scale >= 1.
  EXPECT_GE(camera->OrthographicSize(), 15.0f);
  // 30 is the picture's height and the orthographic size is half the view's height, so a size of
  // 15 gives 15 / 30 * 2 = 1.
  EXPECT_FLOAT_EQ(presenter->GetCrossScale(), camera->OrthographicSize() / 30.0f * 2.0f);
}

TEST_F(RegularLevelTest, ThePresenterNamesEachMissingPartInOrder) {
  Build();
  struct Case {
    const char* name;
    bool model, viewModel, camera, selection, timer;
  };
  // The flags say which parts are passed. With several missing, the exception names the first one
  // checked, and the timer is checked before the selection although it comes later in the argument
  // list.
  const Case cases[] = {
      {"LevelRegularModel", false, false, false, false, false},
      {"LevelRegularViewModel", true, false, false, false, false},
      {"LevelRegularCamera", true, true, false, false, false},
      {"LevelTimer", true, true, true, false, false},
      {"LevelSelection", true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      game::LevelRegularPresenter made(c.model ? model : nullptr, c.viewModel ? viewModel : nullptr,
                                       c.camera ? camera : nullptr, c.selection ? selection : nullptr,
                                       c.timer ? timer : nullptr);
      ADD_FAILURE() << "no exception";
    } catch (const platform::ArgumentNullException& e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace level_play_testing
