// Level moves that arrive while another move is under way: the loading curtain must always go, and
// the level that was being started must be the one that plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/storage/game_fast_data.h"
#include "game/core/transitions/transition_manager.h"
#include "game/economy/lives/lives_service.h"
#include "game/level/play/level_regular_model.h"
#include "platform/app/log.h"
#include "tests/game/level_flow/level_flow_fixture.h"

namespace game::level_flow_test {
namespace {

class LevelMovesTest : public LevelFlowFixture {
 protected:
  // The curtain has gone and a regular level plays.
  bool LevelPlays() {
    return !game.Resolve<TransitionManager>()->IsRunning() && gameManager->IsGameplay() &&
           levelManager->CurrentLevel() != nullptr;
  }
};

struct Move {
  const char* name;
  std::function<void(LevelManager&)> run;
};

const Move kMoves[] = {
    {"leave", [](LevelManager& levels) { levels.LeaveLevel(); }},
    {"start", [](LevelManager& levels) { levels.StartRegularLevel(); }},
    {"restart", [](LevelManager& levels) { levels.RestartLevel(); }},
};

TEST_F(LevelMovesTest, AMoveWhileALevelIsBuiltIsRefusedAndTheBuiltLevelPlaysOnceTheCurtainGoes) {
  for (const Move& move : kMoves) {
    SCOPED_TRACE(move.name);
    platform::LogCapture log;
    game.Resolve<GameFastData>()->LevelNumber()->SetData(2);
    bool moved = false;
    // Raised when the curtain is up and the build has begun, before its content has loaded.
    platform::ScopedConnection loading = levelManager->OnStartLoading.Subscribe([&] {
      if (moved) return;
      moved = true;
      EXPECT_EQ(levelManager->CurrentLevel(), nullptr) << "the build is still running";
      move.run(*levelManager);
    });
    levelManager->StartRegularLevel();
    ASSERT_TRUE(game.StepUntil([&] { return LevelPlays(); }, 2400)) << "the curtain stayed up";
    EXPECT_TRUE(moved);
    EXPECT_EQ(Presenter().Model().Number(), 2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[LevelManager]")) << "the refusal is logged";
    game.Step(30);
    EXPECT_TRUE(LevelPlays()) << "nothing of the refused move came later";
  }
}

TEST_F(LevelMovesTest, AMoveWhileTheCurtainRisesIsRefusedAndTheStartedLevelPlays) {
  for (const Move& move : kMoves) {
    SCOPED_TRACE(move.name);
    game.Resolve<GameFastData>()->LevelNumber()->SetData(3);
    levelManager->StartRegularLevel();
    move.run(*levelManager);
    ASSERT_TRUE(game.StepUntil([&] { return LevelPlays(); }, 2400)) << "the curtain stayed up";
    EXPECT_EQ(Presenter().Model().Number(), 3);
  }
}

TEST_F(LevelMovesTest, AnExitWithAFineThatIsRefusedCostsNoLife) {
  StartRegularLevel(1);
  auto lives = game.Resolve<LivesService>();
  const int32_t before = lives->LivesCount();
  levelManager->RestartLevel();  // the level still runs while this curtain rises
  gameService->LeaveGame(true);
  EXPECT_EQ(lives->LivesCount(), before);
  ASSERT_TRUE(game.StepUntil([&] { return LevelPlays(); }, 2400));

  gameService->LeaveGame(true);  // nothing under way: the leave runs and costs its life
  EXPECT_EQ(lives->LivesCount(), before - 1);
}

}  // namespace
}  // namespace game::level_flow_test
