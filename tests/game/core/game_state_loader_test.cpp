/*
 * Drives the state loader over a core graph and compares the order of game states, loader signals
 * and callbacks with the expected lists. The fixture subscribes to the state change and to three
 * loader signals, and the callbacks that tests pass in push to the same event list, so one list
 * shows how callbacks and signals interleave. A load advances as graph.layers is stepped, so tests
 * start one, step until a condition holds and then compare. Tests that begin from the menu load it
 * first and clear both lists before the transition they are about.
 */
#include "game/core/states/game_state_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/log.h"
#include "tests/support/core_graph.h"

namespace game {
namespace {

using testing_support::CoreGraph;

class GameStateLoaderTest : public ::testing::Test {
 protected:
  GameStateLoaderTest() {
    // The state is read inside the handler, so the list holds what a subscriber sees at the moment
    // of the change.
    _states = graph.gameManager->OnGameStateChanged.Subscribe(
        [this] { states.push_back(GameStateName(graph.gameManager->CurrentGameState())); });
    _menu = graph.stateLoader->OnMenuLoaded.Subscribe([this] { events.push_back("OnMenuLoaded"); });
    _outOfGame = graph.stateLoader->OnOutedOfGameToMenu.Subscribe([this] { events.push_back("OnOutedOfGameToMenu"); });
    _outOfMenu = graph.stateLoader->OnOutedOfMenuToGame.Subscribe([this] { events.push_back("OnOutedOfMenuToGame"); });
  }

  void LoadMenuAndWait() {
    graph.stateLoader->LoadMenu(nullptr, [this] { events.push_back("menu hidden"); }, nullptr);
    // A failed ASSERT leaves this helper but not the calling test, whose later checks still run.
    ASSERT_TRUE(graph.layers.StepUntil([&] { return !graph.transitions->IsRunning() && !graph.loading->IsInProcess(); }));
  }

  CoreGraph graph;
  std::vector<std::string> states;
  std::vector<std::string> events;

 private:
  // Members are destroyed in reverse order, so the connections go before the lists their handlers
  // push to and before the graph.
  platform::ScopedConnection _states, _menu, _outOfGame, _outOfMenu;
};

TEST_F(GameStateLoaderTest, FirstMenuLoadsTheSceneAndRaisesOnlyOnMenuLoaded) {
  EXPECT_FALSE(SceneManagerExtensions::IsMenu(*graph.sceneManager));
  LoadMenuAndWait();

  EXPECT_EQ(states, (std::vector<std::string>{"Loading", "Main"}));
  EXPECT_EQ(events, (std::vector<std::string>{"menu hidden", "OnMenuLoaded"}));
  EXPECT_TRUE(SceneManagerExtensions::IsMenu(*graph.sceneManager));
  EXPECT_TRUE(graph.viewBuilder->NavigationCanvas()->IsShowing());
  EXPECT_TRUE(graph.viewBuilder->MenuScreen()->IsShowing());
  EXPECT_FALSE(graph.touch->IsEnabled());
}

TEST_F(GameStateLoaderTest, TheMenuSwitchHappensWhenTheScreenCoversThePicture) {
  // Starts false, so a callback that never ran fails the test as well.
  bool switchedUnderCover = false;
  graph.stateLoader->LoadMenu(
      [&] {
        switchedUnderCover = graph.gameManager->IsMenu() && graph.loading->IsShowing() &&
                             graph.loading->Alpha() == 1.0f;
      },
      nullptr, nullptr);
  ASSERT_TRUE(graph.layers.StepUntil([&] { return graph.gameManager->IsMenu(); }));
  EXPECT_TRUE(switchedUnderCover);
}

TEST_F(GameStateLoaderTest, LevelLoadWaitsBehindTheScreenUntilAllowed) {
  LoadMenuAndWait();
  states.clear();
  events.clear();

  auto task = graph.stateLoader->LoadGame(false, [this] { events.push_back("game shown"); },
                                          [this] { events.push_back("game hidden"); });
  // With false as the first argument the load needs Allow; 600 steps give a load that ignored this
  // time to reach Gameplay. The tests that pass true never call Allow.
  graph.layers.Step(600);
  EXPECT_EQ(graph.gameManager->CurrentGameState(), GameState::PreGameplay);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(graph.touch->IsEnabled());
  EXPECT_FALSE(graph.viewBuilder->NavigationCanvas()->IsShowing());

  graph.stateLoader->Allow();
  ASSERT_TRUE(graph.layers.StepUntil([&] { return graph.gameManager->IsGameplay(); }));
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(states, (std::vector<std::string>{"Loading", "PreGameplay", "Gameplay"}));
  EXPECT_EQ(events, (std::vector<std::string>{"game shown", "game hidden", "OnOutedOfMenuToGame"}));
}

TEST_F(GameStateLoaderTest, LeavingALevelRaisesOutOfGameBeforeMenuLoadedAfterOnHidden) {
  LoadMenuAndWait();
  auto task = graph.stateLoader->LoadGame(true, nullptr, nullptr);
  ASSERT_TRUE(graph.layers.StepUntil([&] { return graph.gameManager->IsGameplay(); }));
  states.clear();
  events.clear();

  LoadMenuAndWait();
  EXPECT_EQ(states, (std::vector<std::string>{"Loading", "Main"}));
  EXPECT_EQ(events, (std::vector<std::string>{"menu hidden", "OnOutedOfGameToMenu", "OnMenuLoaded"}));
}

TEST_F(GameStateLoaderTest, RestartingALevelDoesNotRaiseOutOfMenu) {
  LoadMenuAndWait();
  auto first = graph.stateLoader->LoadGame(true, nullptr, nullptr);
  ASSERT_TRUE(graph.layers.StepUntil([&] { return graph.gameManager->IsGameplay(); }));
  states.clear();
  events.clear();

  auto restart = graph.stateLoader->LoadGame(true, nullptr, nullptr);
  // The game is already in Gameplay when the restart is requested, so the wait also asks for the
  // loading screen to be at rest.
  ASSERT_TRUE(graph.layers.StepUntil([&] { return graph.gameManager->IsGameplay() && !graph.loading->IsInProcess(); }));
  EXPECT_EQ(states, (std::vector<std::string>{"Loading", "PreGameplay", "Gameplay"}));
  EXPECT_TRUE(events.empty());
}

// A load that the transition manager refuses must leave the state alone: its callbacks never run,
// so a Loading set before the refusal would stay for good and every menu or level service would
// wait for ever.
TEST_F(GameStateLoaderTest, ALoadRefusedWhileATransitionRunsLeavesTheStateAsItWas) {
  LoadMenuAndWait();
  states.clear();
  events.clear();
  // Started directly on the transition manager, this keeps it busy until Allow without touching
  // the game state.
  auto blocking = graph.transitions->StartInfinityLoadingFictAsync(false, nullptr, nullptr, nullptr);
  ASSERT_TRUE(graph.transitions->IsRunning());

  platform::LogCapture log;
  auto game = graph.stateLoader->LoadGame(true, [this] { events.push_back("game shown"); },
                                          [this] { events.push_back("game hidden"); });
  graph.stateLoader->LoadMenu([this] { events.push_back("menu shown"); }, nullptr, nullptr);
  // A refused load hands back a completed task, so code waiting on it goes on at once.
  EXPECT_TRUE(game.IsCompleted());
  EXPECT_EQ(log.Count("another transition is still running"), 2u);
  EXPECT_EQ(graph.gameManager->CurrentGameState(), GameState::Main);

  // Letting the blocking transition finish shows that refused loads are dropped and not queued: no
  // state or callback follows.
  graph.transitions->Allow();
  ASSERT_TRUE(graph.layers.StepUntil([&] { return !graph.transitions->IsRunning() && !graph.loading->IsInProcess(); }));
  EXPECT_TRUE(states.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(graph.gameManager->IsMenu());
}

}  // namespace
}  // namespace game
