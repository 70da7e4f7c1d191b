/*
 * Checks the game's state holder: what its queries answer in a state, and what subscribers see
 * when the state changes. ChangeState() updates the previous and the current state and only then
 * raises OnGameStateChanged, so a handler can read both sides of the change. A request for the
 * state already held leaves both fields alone and raises nothing.
 */
#include "game/core/states/game_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/log.h"

namespace game {
namespace {

TEST(GameManager, QueriesFollowTheCurrentState) {
  struct Case {
    GameState state;
    bool isMenu, isGame, isGameplay;
  };
  const Case cases[] = {
      {GameState::Main, true, false, false},        {GameState::Loading, false, false, false},
      {GameState::PreGameplay, false, true, false}, {GameState::Gameplay, false, true, true},
  };
  for (const auto& c : cases) {
    // A new manager for each case, so no case depends on the state left by the one before it.
    GameManager manager;
    manager.ChangeState(c.state);
    EXPECT_EQ(manager.IsMenu(), c.isMenu) << GameStateName(c.state);
    EXPECT_EQ(manager.IsGame(), c.isGame) << GameStateName(c.state);
    EXPECT_EQ(manager.IsGameplay(), c.isGameplay) << GameStateName(c.state);
  }
}

TEST(GameManager, AChangeUpdatesBothFieldsBeforeRaising) {
  GameManager manager;
  std::vector<std::pair<GameState, GameState>> seen;
  auto c = manager.OnGameStateChanged.Subscribe(
      [&] { seen.emplace_back(manager.PreviousGameState(), manager.CurrentGameState()); });
  manager.ChangeState(GameState::Loading);
  manager.ChangeState(GameState::Main);
  const std::vector<std::pair<GameState, GameState>> expected = {{GameState::Empty, GameState::Loading},
                                                                 {GameState::Loading, GameState::Main}};
  EXPECT_EQ(seen, expected);
}

TEST(GameManager, RepeatingTheCurrentStateWarnsAndChangesNothing) {
  GameManager manager;
  // Two changes first, so the previous state is Loading and differs from the current one. Had the
  // repeated call shifted the fields, the previous state would read Main.
  manager.ChangeState(GameState::Loading);
  manager.ChangeState(GameState::Main);
  int raised = 0;
  auto c = manager.OnGameStateChanged.Subscribe([&] { ++raised; });
  platform::LogCapture log;

  manager.ChangeState(GameState::Main);

  EXPECT_EQ(raised, 0);
  EXPECT_EQ(manager.PreviousGameState(), GameState::Loading);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[GameManager] Try to set state: Main, but it's already setted."));
}

}  // namespace
}  // namespace game
