/*
 * Exercises the presenter of a hidden-stuff level (progress, finishing all but the last item,
 * cross scale, pause, disposal, null arguments) and the names and lives of its model. A presenter
 * test first calls Build, then acts on items or on the presenter, and reads the outcome from the
 * presenter, the recorded effects or the camera. The model test needs none of that and constructs
 * its models directly.
 */
#include "game/level/play/level_stuff_presenter.h"

#include <gtest/gtest.h>

#include "game/level/play/level_stuff_model.h"
#include "platform/scene/camera.h"
#include "tests/game/stuff_play/stuff_play_fixture.h"

namespace stuff_play_testing {
namespace {

TEST_F(StuffPlayTest, ProgressCountsAnItemOnceForEveryGoalThatListsIt) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> goals;
    std::vector<int> collect;
    float progress;
    bool completed;
  };
  // Progress is collected goal entries over all goal entries. In the second row item 2 fills two
  // of three entries, giving 2/3. Without entries progress stays 0 while the level still counts as
  // completed, so completion cannot be read off progress reaching 1.
  const Case cases[] = {
      {"goals of 3 and 2 items, 2 collected", {{1, 2, 3}, {4, 5}}, {1, 4}, 0.4f, false},
      {"an item in two goals counts twice", {{1, 2}, {2}}, {2}, 2.0f / 3.0f, false},
      {"every goal item collected, a decoy left", {{1}, {2, 3}}, {1, 2, 3}, 1.0f, true},
      {"goals without items", {{}, {}}, {}, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(false, c.goals);
    // Collecting on the item itself bypasses taps and effects, so progress has to follow the
    // item's own state.
    for (int id : c.collect) Item(id).Collect();
    EXPECT_FLOAT_EQ(presenter->GetProgress01(), c.progress);
    EXPECT_EQ(presenter->IsCompleted(), c.completed);
    Reset();
  }
}

TEST_F(StuffPlayTest, CompleteLastStepFindsEveryOpenItemButTheLast) {
  Build(true, {{1, 2}, {3}});
  presenter->CompleteLastStep();
  // Items 1 and 2 are collected in goal order through the effects service; decoys 4 to 6 are left
  // alone.
  EXPECT_EQ(vsfx->collected, (std::vector<int>{1, 2}));
  EXPECT_FALSE(presenter->IsCompleted());
  ASSERT_EQ(presenter->GetNonCollectedItems().size(), 1u);
  EXPECT_EQ(presenter->GetNonCollectedItems()[0].Get(), &Item(3));
  // The item left over is still playable: a real tap on it completes the level, exactly once.
  TapItem(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(StuffPlayTest, TheCrossScaleFollowsTheZoomAtAQuarterOfTheRegularOne) {
  Build(false);
  // 12 over a height of 30 is 0.4, and half of that is the expected 0.2.
  platform::scene::Camera::Main()->SetOrthographicSize(12.0f);
  // Orthographic size / picture height x 0.5 (the picture is 30 high).
  EXPECT_FLOAT_EQ(presenter->GetCrossScale(), 0.2f);
}

TEST_F(StuffPlayTest, PausingHoldsTheCameraAndDisposingTwiceIsHarmless) {
  Build(false);
  presenter->Start();
  EXPECT_TRUE(camera->IsRunning());
  presenter->Pause(true);
  EXPECT_TRUE(camera->IsPaused());
  presenter->Pause(false);
  EXPECT_FALSE(camera->IsPaused());
  int disposed = 0;
  auto c = viewModel->OnDisposed.Subscribe([&] { ++disposed; });
  presenter->Dispose();
  // The second call must not raise the disposed event again, hence the count of 1 below.
  presenter->Dispose();
  EXPECT_FALSE(camera->IsRunning());
  EXPECT_EQ(disposed, 1);
}

TEST_F(StuffPlayTest, ThePresenterNamesEachMissingPart) {
  Build(false);
  using game::LevelStuffPresenter;
  // Another exception type escapes the lambda and fails the test, while a missing or wrong name is
  // a non-fatal failure, so the remaining parts are still checked.
  auto expectNamed = [](auto make, const char* name) {
    try {
      make();
      ADD_FAILURE() << "no error for " << name;
    } catch (const platform::ArgumentNullException& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  };
  expectNamed([&] { LevelStuffPresenter(nullptr, viewModel, camera, selection); }, "LevelStuffModel");
  expectNamed([&] { LevelStuffPresenter(model, nullptr, camera, selection); }, "LevelStuffViewModel");
  expectNamed([&] { LevelStuffPresenter(model, viewModel, nullptr, selection); }, "LevelStuffCamera");
  expectNamed([&] { LevelStuffPresenter(model, viewModel, camera, nullptr); }, "LevelSelection");
}

TEST(LevelStuffModelTest, AHiddenStuffLevelIsACatLevelOfTheHiddenStuffModeAndAPictureWithoutIdIsNamedDash) {
  game::LevelStuffModel named(4, "garden_pond", 3);
  EXPECT_EQ(named.Number(), 4);
  EXPECT_EQ(named.Name(), "garden_pond");
  EXPECT_EQ(named.Type(), "cat");
  EXPECT_EQ(named.GameMode(), "hiddenstuff");
  EXPECT_EQ(named.LivesCount().CurrentValue(), 3);
  game::LevelStuffModel unnamed(1, "", 5);
  EXPECT_EQ(unnamed.Name(), "-");
  // Draining the lives to 0 shows that restoring returns to the constructor's count of 5.
  unnamed.LivesCount().SetCurrentValue(0);
  unnamed.RestoreLives();
  EXPECT_EQ(unnamed.LivesCount().CurrentValue(), 5);
}

}  // namespace
}  // namespace stuff_play_testing
