/*
 * Boots a headless game as far as its menu and then drives it frame by frame for the tests built
 * on it. The constructor resolves the services once, and the other methods share them and the one
 * running game. Input takes two routes: world taps go straight to the touch controller, while
 * screen gestures queue pointer events that the following step processes. The helpers that look
 * into the level need one running, so a start has to come first.
 */
#include "tests/game/level_flow/level_flow_fixture.h"

#include "game/core/storage/game_fast_data.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/play/level_shape.h"
#include "platform/host/engine_stack.h"
#include "platform/input/pointer_event.h"
#include "tests/support/level_taps.h"
#include "tests/support/running_level.h"
#include "tests/support/scene_query.h"

namespace game::level_flow_test {

using platform::Vector2;

LevelFlowFixture::LevelFlowFixture() {
  game.Start();
  // Google Test's fatal assertions can't be used in a constructor, so a failure here is recorded
  // and the setup carries on.
  EXPECT_TRUE(testing_support::StepUntilMenu(game));
  gameService = game.Resolve<GameService>();
  levelManager = game.Resolve<LevelManager>();
  gameManager = game.Resolve<GameManager>();
  touch = game.Resolve<TouchLevelController>();
  // These cases play the levels themselves: the first-level tutorial was done on an earlier run
  // (tests/game/tutorial plays it).
  game.Resolve<GameFastData>()->SetIsTutorialCompleted(true);
}

void LevelFlowFixture::StartRegularLevel(int storedNumber) {
  game.Resolve<GameFastData>()->LevelNumber()->SetData(storedNumber);
  gameService->StartRegularLevel();
  // A failed assertion returns from this method only, skipping the wait below; the calling test
  // goes on unless it checks HasFatalFailure().
  ASSERT_TRUE(game.StepUntil([&] { return levelManager->CurrentLevel() && gameManager->IsGameplay(); }));
  WaitForTransitionEnd();
}

void LevelFlowFixture::WaitForTransitionEnd() {
  auto transitions = game.Resolve<TransitionManager>();
  EXPECT_TRUE(game.StepUntil([&] { return !transitions->IsRunning(); }));
}

RegularLevel& LevelFlowFixture::Level() const { return testing_support::RunningRegularLevel(*levelManager); }

std::vector<LevelItem*> LevelFlowFixture::Items() const { return testing_support::ItemsOf(Presenter()); }

std::optional<Vector2> LevelFlowFixture::TapPointOf(const LevelItem& item) { return testing_support::TapPointOf(item); }

std::optional<Vector2> LevelFlowFixture::EmptyPoint(int nth) const {
  return testing_support::EmptyPointIn(Presenter().Shape().Rect(), nth);
}

void LevelFlowFixture::TapWorld(Vector2 world) {
  testing_support::TapLevelAt(*touch, world);
  game.Step();
}

void LevelFlowFixture::TapScreen(Vector2 screen) {
  using platform::input::PointerEvent;
  game.Host().Input().Push({PointerEvent::Down, 0, screen});
  // Stepping between the two pushes puts the press and the release in separate frames.
  game.Step();
  game.Host().Input().Push({PointerEvent::Up, 0, screen});
  game.Step();
}

void LevelFlowFixture::PressScreen(Vector2 screen, double seconds) {
  using platform::input::PointerEvent;
  game.Host().Input().Push({PointerEvent::Down, 0, screen});
  game.Step();
  StepSeconds(seconds);
  game.Host().Input().Push({PointerEvent::Up, 0, screen});
  game.Step();
}

void LevelFlowFixture::DragScreen(Vector2 from, Vector2 to) {
  using platform::input::PointerEvent;
  game.Host().Input().Push({PointerEvent::Down, 0, from});
  game.Step();
  for (int i = 1; i <= 10; ++i) {
    // Counting from 1 makes the last move land exactly on the target: a 120-pixel drag advances 12
    // pixels a frame, with i = 10 giving a factor of 1.
    game.Host().Input().Push({PointerEvent::Move, 0, Vector2::Lerp(from, to, static_cast<float>(i) / 10.0f)});
    game.Step();
  }
  game.Host().Input().Push({PointerEvent::Up, 0, to});
  game.Step();
}

Vector2 LevelFlowFixture::ScreenOf(Vector2 world) const { return testing_support::ScreenOfWorld(world); }

bool LevelFlowFixture::SaveScreenshot(const std::filesystem::path& file) { return game.SaveScreenshot(file); }

}  // namespace game::level_flow_test
