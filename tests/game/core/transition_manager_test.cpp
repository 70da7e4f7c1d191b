/*
 * Runs loading-screen transitions through the core object graph and checks the order of their
 * callbacks, the state of the loading view and what happens on failure. A transition fades the
 * screen in, shows progress, then fades out, either around a real scene load or around simulated
 * progress that may wait for Allow(). The tests start a transition, step frames until the expected
 * callbacks have been recorded, and compare the order. One manager runs one transition at a time,
 * so several tests check how it is held and released.
 */
#include "game/core/transitions/transition_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/log.h"
#include "platform/app/time.h"
#include "tests/support/core_graph.h"

namespace game {
namespace {

using testing_support::CoreGraph;

class TransitionManagerTest : public ::testing::Test {
 protected:
  CoreGraph graph;
  std::vector<std::string> calls;
  // The name is captured by value so that it outlives this call, but the action also writes to the
  // fixture's list and must not run after the fixture is gone.
  TransitionManager::Action Record(std::string name) {
    return [this, name] { calls.push_back(name); };
  }
};

TEST_F(TransitionManagerTest, TheLoadingViewStartsOffAndTranslated) {
  EXPECT_FALSE(graph.loading->IsShowing());
  EXPECT_FLOAT_EQ(graph.loading->Alpha(), 0.0f);
  ASSERT_FALSE(graph.loading->TranslatableTexts().empty());
}

TEST_F(TransitionManagerTest, SceneTransitionCallsBackBeforeTheFadeOutStarts) {
  auto task = graph.transitions->StartInfinityLoadingToSceneAsync(
      1, Record("shown"), Record("hidden"), [this] {
        // The label records whether a fade was running at the moment of the callback, which the
        // order of calls alone could not show.
        calls.push_back(graph.loading->IsInProcess() ? "callback during a fade" : "callback");
      });
  // The view is already on before any frame is stepped, while the shown action waits for a later
  // frame.
  EXPECT_TRUE(graph.loading->IsShowing());
  EXPECT_TRUE(calls.empty());

  ASSERT_TRUE(graph.layers.StepUntil([&] { return calls.size() == 3; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"shown", "callback", "hidden"}));
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(graph.sceneManager->GetActiveScene().Name(), "Game");
  EXPECT_FALSE(graph.loading->IsShowing());
  EXPECT_FALSE(graph.transitions->IsRunning());
}

TEST_F(TransitionManagerTest, SceneProgressReachesTheViewAndEndsClampedAtFull) {
  std::vector<float> seen;
  auto task = graph.transitions->StartInfinityLoadingToSceneAsync(1, nullptr, nullptr, nullptr);
  // The limit of 600 frames keeps a transition that never ends from hanging the test.
  while (graph.transitions->IsRunning() && seen.size() < 600) {
    graph.layers.Step();
    seen.push_back(graph.loading->DisplayedProgress());
  }
  ASSERT_FALSE(seen.empty());
  // The bar may pause but must never move backwards. The last check also needs a value strictly
  // between 0 and 1, so a bar that jumps straight from empty to full fails.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);  // the final 100 shows as a full bar
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; }));
}

TEST_F(TransitionManagerTest, SimulatedTransitionStartsTheFadeOutBeforeTheCallback) {
  // The first argument, true, lets the transition finish without Allow(). Unlike the scene
  // transition, the callback here runs once the fade-out has begun, so code in it cannot assume
  // that the screen is still fully covered.
  auto task = graph.transitions->StartInfinityLoadingFictAsync(
      true, Record("shown"), Record("hidden"), [this] {
        calls.push_back(graph.loading->IsInProcess() ? "callback during the fade-out" : "callback");
      });
  ASSERT_TRUE(graph.layers.StepUntil([&] { return calls.size() == 3; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"shown", "callback during the fade-out", "hidden"}));
}

TEST_F(TransitionManagerTest, AllowBeforeTheTransitionIsNotRemembered) {
  // No transition is running yet, so this call must have no effect on the next one.
  graph.transitions->Allow();
  auto task = graph.transitions->StartInfinityLoadingFictAsync(false, nullptr, Record("hidden"), Record("callback"));
  graph.layers.Step(600);  // far past the 1.45 s of simulated progress
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(graph.transitions->IsRunning());

  // Now that the progress is long finished, permission is the only thing missing, and the callback
  // and the fade-out follow.
  graph.transitions->Allow();
  ASSERT_TRUE(graph.layers.StepUntil([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"callback", "hidden"}));
}

TEST_F(TransitionManagerTest, AllowDuringTheFadeInTakesEffect) {
  auto task = graph.transitions->StartInfinityLoadingFictAsync(false, nullptr, Record("hidden"), nullptr);
  // One frame puts the transition inside the fade-in, which the assertion confirms before
  // permission is given. The limit of 140 frames leaves about 53 for the two fades after the 87 of
  // progress, so a lost Allow() would show as a timeout.
  graph.layers.Step();
  ASSERT_TRUE(graph.loading->IsInProcess());
  graph.transitions->Allow();
  // Fade-in, about 87 frames of progress, fade-out.
  EXPECT_TRUE(graph.layers.StepUntil([&] { return !calls.empty(); }, 140));
}

TEST_F(TransitionManagerTest, TimeScaleZeroKeepsTheLoadingScreenUp) {
  auto task = graph.transitions->StartInfinityLoadingFictAsync(true, Record("shown"), Record("hidden"), nullptr);
  // The scale is set before the first frame, so the whole transition depends on scaled time. It
  // resumes from where it stood when the scale returns to 1.
  platform::app::Time::SetTimeScale(0.0f);
  graph.layers.Step(600);
  EXPECT_TRUE(graph.transitions->IsRunning());
  EXPECT_TRUE(graph.loading->IsShowing());
  platform::app::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(graph.layers.StepUntil([&] { return calls.size() == 2; }));
}

TEST_F(TransitionManagerTest, ASecondTransitionWhileOneRunsIsRefused) {
  auto first = graph.transitions->StartInfinityLoadingFictAsync(true, Record("first shown"), Record("first hidden"),
                                                                nullptr);
  platform::LogCapture log;
  // The refused call returns a task that is already completed, so awaiting it does not block. Its
  // shown action never runs and the active scene stays "Start", which proves that scene 1 was not
  // loaded.
  auto second = graph.transitions->StartInfinityLoadingToSceneAsync(1, Record("second shown"), nullptr, nullptr);

  EXPECT_TRUE(second.IsCompleted());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "another transition is still running"));
  ASSERT_TRUE(graph.layers.StepUntil([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"first shown", "first hidden"}));
  EXPECT_EQ(graph.sceneManager->GetActiveScene().Name(), "Start");
}

TEST_F(TransitionManagerTest, AFailedSceneLoadIsLoggedAndTheScreenStays) {
  platform::LogCapture log;
  // Scene 7 is not registered. The shown action runs before the load is tried, but neither the
  // callback nor the hidden action follows, so callers cannot rely on them after a failed load.
  auto task = graph.transitions->StartInfinityLoadingToSceneAsync(7, Record("shown"), Record("hidden"),
                                                                  Record("callback"));
  graph.layers.Step(120);
  EXPECT_EQ(calls, (std::vector<std::string>{"shown"}));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Can not load scene 7!"));
  EXPECT_TRUE(graph.loading->IsShowing());
}

// A transition that throws must not hold the manager: every later one would be refused.
struct FailedTransitionCase {
  const char* name;
  bool scene;        // a scene transition, else a simulated one
  int buildIndex;    // the scene's; 7 is not registered
  // Replaces the shown action with one that throws, so the failure comes before any scene load or
  // simulated progress.
  bool throwOnShown;
  const char* logged;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failures then print the case name instead of raw bytes.
void PrintTo(const FailedTransitionCase& param, std::ostream* os) { *os << param.name; }

// Inherits the fixture as well as the parameter, so each case starts with a fresh graph and an
// empty call list.
class TransitionManagerFailureTest : public TransitionManagerTest,
                                     public ::testing::WithParamInterface<FailedTransitionCase> {};

TEST_P(TransitionManagerFailureTest, AFailedTransitionLetsTheNextOneRun) {
  const auto& param = GetParam();
  platform::LogCapture log;
  TransitionManager::Action shown = Record("failed shown");
  if (param.throwOnShown) shown = [] { throw std::runtime_error("the shown step broke"); };
  auto failed = param.scene ? graph.transitions->StartInfinityLoadingToSceneAsync(param.buildIndex, shown, nullptr,
                                                                                  Record("failed callback"))
                            : graph.transitions->StartInfinityLoadingFictAsync(true, shown, nullptr,
                                                                               Record("failed callback"));
  // The failed task must still complete; if the exception left it pending, this wait would run
  // out.
  ASSERT_TRUE(graph.layers.StepUntil([&] { return failed.IsCompleted(); }));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, param.logged));
  EXPECT_FALSE(graph.transitions->IsRunning());
  // In the case that does not throw, "failed shown" is already in the list. Clearing it makes the
  // count of three below cover only the next transition.
  calls.clear();

  auto next = graph.transitions->StartInfinityLoadingFictAsync(true, Record("shown"), Record("hidden"),
                                                               Record("callback"));
  ASSERT_TRUE(graph.layers.StepUntil([&] { return calls.size() == 3; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"shown", "callback", "hidden"}));
  // The capture has been open since before the failed transition, so this covers both starts. The
  // view must also be off again, even where the failure left it showing.
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "another transition is still running"));
  EXPECT_FALSE(graph.loading->IsShowing());
}

// The cases cover a failed load, a throw in a scene transition and a throw in a simulated one,
// where the build index is not used. The names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, TransitionManagerFailureTest,
    ::testing::Values(FailedTransitionCase{"SceneNotLoaded", true, 7, false, "Can not load scene 7!"},
                      FailedTransitionCase{"SceneShownThrows", true, 1, true, "the shown step broke"},
                      FailedTransitionCase{"SimulatedShownThrows", false, 0, true, "the shown step broke"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
