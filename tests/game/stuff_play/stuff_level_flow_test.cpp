// The whole game headless: the first hidden-stuff level started through GameService, won by tapping
// its goal items through the touch controller, and lost by tapping the bare picture.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/support/progress.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/storage/records/stuff_data.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/stuff_level_gameplay.h"
#include "game/level/stuff/i_stuff_level_index_source.h"
#include "game/level/touch/touch_level_controller.h"
#include "game/level/vfx/stuff_vsfx_service.h"
#include "platform/app/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/scene/game_object.h"
#include "platform/touch/selectable.h"
#include "tests/support/headless_game.h"
#include "tests/support/level_taps.h"

namespace game {
namespace {

using platform::Vector2;
using platform::Vector3;

// Runs the game through its own services and keeps the ones the tests use. SetUp() brings it to an
// idle menu, StartFirstStuffLevel() takes it into play, and TapWorld() then plays by world
// position. Waiting is done by stepping frames until a condition holds.
class StuffLevelFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    auto transitions = game.Resolve<TransitionManager>();
    // Both conditions matter: the menu state alone may hold while a transition is still running.
    // If the wait fails, the fatal assertion in SetUp() keeps the test body from running.
    ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
    gameService = game.Resolve<GameService>();
    levelManager = game.Resolve<LevelManager>();
    gameManager = game.Resolve<GameManager>();
    touch = game.Resolve<TouchLevelController>();
  }

  // Waits in two stages, first for the level and the gameplay state, then for the end of the
  // transition, so that taps begin on a settled level. A fatal assertion in here returns only from
  // this helper and the calling test goes on, which is why Level() checks the pointer again.
  void StartFirstStuffLevel() {
    testing_support::UnlockRooms(game);
    gameService->StartStuffLevel();
    ASSERT_TRUE(game.StepUntil([&] { return levelManager->CurrentLevel() && gameManager->IsGameplay(); }));
    auto transitions = game.Resolve<TransitionManager>();
    ASSERT_TRUE(game.StepUntil([&] { return !transitions->IsRunning(); }));
    // Held here: the level services may leave the level (a win's or a loss's dialog) while the test
    // still reads it.
    level = std::dynamic_pointer_cast<StuffLevel>(levelManager->CurrentLevel());
    ASSERT_NE(level, nullptr);
  }

  // Throws instead of dereferencing null when the level did not start, so the test ends with a
  // clear message.
  StuffLevel& Level() const {
    if (!level) throw std::logic_error("no hidden-stuff level was started");
    return *level;
  }
  LevelStuffPresenter& Presenter() const { return Level().StuffPresenter(); }

  static std::optional<Vector2> TapPointOf(const LevelStuffItem& item) { return testing_support::TapPointOf(item); }

  // Returns the nth point, counted from 0, where no collider lies, or nothing if there are too
  // few. It scans a grid of 19 by 11 points row by row, centred on the origin. The edges are left
  // out: x = 1 lies at -0.45 of the width and x = 19 at +0.45.
  std::optional<Vector2> EmptyPoint(int nth) const {
    const platform::Vector3 size = Presenter().Shape().Size();
    int found = 0;
    for (int y = 1; y < 12; ++y) {
      for (int x = 1; x < 20; ++x) {
        const Vector2 p{size.x * (static_cast<float>(x) / 20.0f - 0.5f), size.y * (static_cast<float>(y) / 12.0f - 0.5f)};
        // The counter moves only for empty points because the left side is tested first. For nth =
        // 1 the first empty point is passed over and the second is returned.
        if (platform::physics::Physics2D::OverlapPointAll(p).empty() && found++ == nth) return p;
      }
    }
    return std::nullopt;
  }

  // One tap on the level as the touch controller reports it: the select (when it hit an item), then
  // the finger-down; then `frames` of play (a second is past every miss-click cooldown).
  void TapWorld(Vector2 world, int frames = 60) {
    const Vector3 point{world.x, world.y, 0};
    // Null on the bare picture, so a miss sends the finger-down alone.
    if (const auto* collider = testing_support::TopSelectableAt(world)) {
      touch->OnItemSelected(*collider->gameObject().GetComponent<platform::touch::Selectable>(), point);
    }
    touch->OnFingerDown(point);
    game.Step(frames);
  }

  // Declared before the pointers below, so it is destroyed after them: the level and the services
  // are released while the game still exists.
  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<GameService> gameService;
  std::shared_ptr<LevelManager> levelManager;
  std::shared_ptr<GameManager> gameManager;
  std::shared_ptr<TouchLevelController> touch;
  std::shared_ptr<StuffLevel> level;
};

TEST_F(StuffLevelFlowTest, TheFirstHiddenStuffLevelIsWonByTappingItsGoalItems) {
  StartFirstStuffLevel();
  EXPECT_EQ(level->Presenter().LevelModel().Number(), 1);
  EXPECT_EQ(level->Presenter().LevelModel().GameMode(), "hiddenstuff");
  LevelStuffImage* picture = Presenter().Image();
  ASSERT_NE(picture, nullptr);
  ASSERT_FALSE(picture->goals.empty());
  int completions = 0;
  // Subscribed before the first tap, so that a second completion would be counted too.
  auto c = level->OnCompleted().Subscribe([&] { ++completions; });

  // Goal by goal, so a step-by-step picture is won the same way.
  for (const StuffGoal& goal : picture->goals) {
    for (const auto& item : goal.goals) {
      ASSERT_TRUE(item);
      // An item may be listed in more than one goal; by then it is already found and needs no tap.
      if (item->IsCollected()) continue;
      const std::optional<Vector2> at = TapPointOf(*item);
      ASSERT_TRUE(at) << "no tap point on item " << item->id;
      TapWorld(*at);
      EXPECT_TRUE(item->IsCollected()) << item->id;
    }
  }
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(level->IsEnded());
  EXPECT_TRUE(levelManager->IsCompletingState());
  // Each item tap also sent a finger-down. Full lives show that those were not counted as misses.
  EXPECT_EQ(Presenter().Model().LivesCount().CurrentValue(), Presenter().Model().LivesCountOnStart());
  EXPECT_FLOAT_EQ(Presenter().GetProgress01(), 1.0f);
}

TEST_F(StuffLevelFlowTest, TheFirstHiddenStuffLevelIsLostWhenItsLivesRunOut) {
  StartFirstStuffLevel();
  int failures = 0;
  auto c = level->StuffGameplay().OnFailed.Subscribe([&] { ++failures; });
  const int lives = Presenter().Model().LivesCountOnStart();
  ASSERT_GT(lives, 0);
  LevelStuffImage* picture = Presenter().Image();
  ASSERT_NE(picture, nullptr);
  ASSERT_FALSE(picture->goals.empty());
  ASSERT_FALSE(picture->goals[0].goals.empty());
  const platform::Ref<LevelStuffItem> item = picture->goals[0].goals[0];
  ASSERT_TRUE(item);
  // Taken while the level is still in play, so that the late tap below lands exactly where a find
  // would have worked before.
  const std::optional<Vector2> itemPoint = TapPointOf(*item);
  ASSERT_TRUE(itemPoint);

  // Each pass costs one life at another empty point. With 3 lives, say, the taps are followed by
  // 60, 60 and 1 frames.
  for (int i = 0; i < lives; ++i) {
    const std::optional<Vector2> at = EmptyPoint(i);
    ASSERT_TRUE(at);
    // The last miss is followed at once by the goal tap, well before the fail dialog's delay.
    TapWorld(*at, i + 1 < lives ? 60 : 1);
  }
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(level->IsEnded());
  EXPECT_EQ(Presenter().Model().LivesCount().CurrentValue(), 0);

  // No late win: a goal item tapped after the loss is not found and passes no gate.
  TapWorld(*itemPoint, 1);
  // Checked again before use, because the reference was taken before the loss and the item must
  // still exist for the next line to mean anything.
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->IsCollected());
  EXPECT_EQ(failures, 1);
  // The tapped item must not move the lost level towards a win.
  EXPECT_FALSE(levelManager->IsCompletingState());
}

TEST_F(StuffLevelFlowTest, AStartWithNoLevelLeftToPlayIsRefusedWithAnErrorBeforeTheCurtain) {
  auto data = game.Resolve<GamePlayDataService>();
  auto stuff = data->GamePlayData()->StorageData().Stuff().GetData();
  ASSERT_NE(stuff, nullptr);
  // With an empty list the loop below would mark nothing, and the test would not set up the state
  // it needs.
  ASSERT_FALSE(stuff->levelsCompleted.empty());
  // Writes through a reference into the stored data, since the index source has to see the change.
  // The assertion after the loop confirms that it now finds no level.
  for (auto& done : stuff->levelsCompleted) done = 1;
  ASSERT_EQ(game.Resolve<IStuffLevelIndexSource>()->GetCurrentLevelIndex(), IStuffLevelIndexSource::kNoLevel);

  platform::LogCapture log;
  levelManager->StartStuffLevel();
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[LevelManager] No hidden-stuff level to play"));
  // Checked straight after the call and before any frame, so even a transition that only just
  // began would show.
  EXPECT_FALSE(game.Resolve<TransitionManager>()->IsRunning());
  // Gives a delayed start time to appear. After it there must still be no level, the level type
  // must be unchanged and the menu must still be up.
  game.Step(200);
  EXPECT_EQ(levelManager->CurrentLevel(), nullptr);
  EXPECT_EQ(levelManager->CurrentType(), LevelType::Regular);
  EXPECT_TRUE(gameManager->IsMenu());
}

}  // namespace
}  // namespace game
