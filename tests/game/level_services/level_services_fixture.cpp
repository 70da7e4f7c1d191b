/*
 * Drives the whole game without a window for the level service tests. The constructor starts it
 * and waits for the menu; the start helpers then bring up a regular or a hidden-stuff level, and
 * the find and lose helpers play it by sending taps to the touch controller. Results are read back
 * from the running level, from the stored data and from the analytics file. Helpers that reach
 * into a level need one of the right kind to be running.
 */
#include "tests/game/level_services/level_services_fixture.h"
#include "tests/support/progress.h"

#include <fstream>

#include "tests/support/level_taps.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/stuff_level_gameplay.h"
#include "platform/json/json_text.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/scene/game_object.h"
#include "platform/touch/selectable.h"

namespace game::level_services_test {

using platform::Vector2;
using platform::Vector3;

LevelServicesFixture::LevelServicesFixture() {
  game.Start();
  auto transitions = game.Resolve<TransitionManager>();
  // An EXPECT, because the framework's fatal assertions cannot be used in a constructor. The menu
  // state alone is not enough: a transition may still be running.
  EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
  gameService = game.Resolve<GameService>();
  levelManager = game.Resolve<LevelManager>();
  gameManager = game.Resolve<GameManager>();
  fastData = game.Resolve<GameFastData>();
  regularService = game.Resolve<LevelRegularService>();
  // Resolved only when bound; otherwise the pointer stays null, and a test that needs it has to
  // check.
  if (game.Host().Container().HasBinding<LevelStuffService>()) stuffService = game.Resolve<LevelStuffService>();
  touch = game.Resolve<TouchLevelController>();
  // These cases play the levels themselves: the first-level tutorial was done on an earlier run
  // (tests/game/tutorial plays it).
  fastData->SetIsTutorialCompleted(true);
  // ...and the game was rated, so no rate-us prompt stands between a win and the next level.
  fastData->SetIsGameRated(true);
}

// The number is stored before the service is asked for a level, since the service takes it from
// there. A failed ASSERT in this helper returns from the helper, not from the test that called it.
void LevelServicesFixture::StartRegularLevel(int storedNumber) {
  fastData->LevelNumber()->SetData(storedNumber);
  gameService->StartRegularLevel();
  ASSERT_TRUE(game.StepUntil([&] { return IsLevelRunning(); }));
  auto transitions = game.Resolve<TransitionManager>();
  ASSERT_TRUE(game.StepUntil([&] { return !transitions->IsRunning(); }));
}

void LevelServicesFixture::WaitUntilMenu() {
  auto transitions = game.Resolve<TransitionManager>();
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); }));
}

bool LevelServicesFixture::IsLevelRunning() const {
  // A level object alone does not count as running; the game must be in its gameplay state too.
  return levelManager->CurrentLevel() && gameManager->IsGameplay();
}

RegularLevel& LevelServicesFixture::Level() const {
  // The cast gives null both when there is no level and when a hidden-stuff level is running. The
  // function returns a reference, so it throws instead of using a fatal assertion.
  auto* level = dynamic_cast<RegularLevel*>(levelManager->CurrentLevel().get());
  if (!level) throw std::logic_error("no regular level is running");
  return *level;
}

// The pointers are not owned and hold only while the current level lives.
std::vector<LevelItem*> LevelServicesFixture::Items() const {
  std::vector<LevelItem*> items;
  for (auto& item : Presenter().ViewModel().GetItems()) {
    if (auto* levelItem = dynamic_cast<LevelItem*>(item.Get())) items.push_back(levelItem);
  }
  return items;
}

void LevelServicesFixture::FindItems(size_t keep) {
  const std::vector<LevelItem*> items = Items();
  ASSERT_GT(items.size(), keep);
  // Written as a sum so that the unsigned arithmetic cannot wrap. With 5 items and keep 2 it taps
  // items 0, 1 and 2, and pauses after the first two taps only. The ASSERT above also fails an
  // empty level when keep is 0.
  for (size_t i = 0; i + keep < items.size(); ++i) {
    TapItem(*items[i]);
    ASSERT_TRUE(items[i]->IsCollected()) << items[i]->gameObject().Name();
    // The last find may end the level; the pause after it belongs to the caller.
    if (i + keep + 1 < items.size()) StepSeconds(0.3);
  }
}

void LevelServicesFixture::StartStuffLevel() {
  testing_support::UnlockRooms(game);
  gameService->StartStuffLevel();
  ASSERT_TRUE(game.StepUntil([&] { return IsLevelRunning(); }));
  // IsLevelRunning is true for either kind of level, so the kind is checked here.
  ASSERT_NE(dynamic_cast<game::StuffLevel*>(levelManager->CurrentLevel().get()), nullptr);
  auto transitions = game.Resolve<TransitionManager>();
  ASSERT_TRUE(game.StepUntil([&] { return !transitions->IsRunning(); }));
}

game::StuffLevel& LevelServicesFixture::StuffLevelNow() const {
  auto* level = dynamic_cast<game::StuffLevel*>(levelManager->CurrentLevel().get());
  if (!level) throw std::logic_error("no hidden-stuff level is running");
  return *level;
}

void LevelServicesFixture::FindStuffItems(int count) {
  LevelStuffImage* image = StuffLevelNow().StuffPresenter().Image();
  ASSERT_NE(image, nullptr);
  // The goals are copied: the last find may end the level and start its win animation.
  const std::vector<StuffGoal> goals = image->goals;
  // Counts the finds of this call; items collected earlier are skipped and do not use up the
  // count.
  int found = 0;
  for (const StuffGoal& goal : goals) {
    for (const auto& item : goal.goals) {
      if (count >= 0 && found >= count) return;
      if (!item || item->IsCollected()) continue;
      TapItem(*item);
      // The item is tested again after the tap, because the tap may have removed it.
      ASSERT_TRUE(item && item->IsCollected()) << "a goal item was not found";
      ++found;
      // Once the level has ended, no further time is stepped, so the caller sees the state right
      // after the last find.
      if (StuffLevelNow().StuffGameplay().IsEnded()) return;
      StepSeconds(0.3);
    }
  }
}

void LevelServicesFixture::LoseStuffLevel() {
  auto empty = EmptyPoint();
  ASSERT_TRUE(empty);
  // The limit of 20 taps keeps the loop finite if misses cost no life. The wait comes before the
  // tap, so the first tap too is 0.6 seconds away from whatever the caller did last.
  for (int i = 0; i < 20 && !StuffLevelNow().StuffGameplay().IsEnded(); ++i) {
    StepSeconds(0.6);
    TapWorld(*empty);
  }
  ASSERT_TRUE(StuffLevelNow().StuffGameplay().IsEnded());
  // A level can also end by a win, so the lives are checked as well.
  ASSERT_EQ(StuffLevelNow().StuffPresenter().Model().LivesCount().CurrentValue(), 0);
}

void LevelServicesFixture::TapItem(const SelectableItem& item) {
  auto point = testing_support::TapPointOf(item);
  ASSERT_TRUE(point) << "an item has no point a tap can reach";
  TapWorld(*point);
}

void LevelServicesFixture::TapWorld(Vector2 world) {
  // The order of one tap on the level: its select first (when it hit an item), then its finger-down.
  const Vector3 point{world.x, world.y, 0};
  // On bare picture there is no select, and the controller gets the finger-down alone, which is
  // how the tests make a miss.
  if (const auto* collider = testing_support::TopSelectableAt(world)) {
    touch->OnItemSelected(*collider->gameObject().GetComponent<platform::touch::Selectable>(), point);
  }
  touch->OnFingerDown(point);
  game.Step();
}

// Tries a grid of 19 by 11 inner points, row by row, and returns the first one without a collider.
// The loops start at 1 and stop short of the divisor, so the picture's edges are never tried: a
// rect from -10 with width 20 starts at x = -9.
std::optional<Vector2> LevelServicesFixture::EmptyPoint() const {
  auto* stuff = dynamic_cast<game::StuffLevel*>(levelManager->CurrentLevel().get());
  const platform::Rect rect = stuff ? stuff->StuffPresenter().Shape().Rect() : Presenter().Shape().Rect();
  for (int y = 1; y < 12; ++y) {
    for (int x = 1; x < 20; ++x) {
      const Vector2 p{rect.x + rect.width * static_cast<float>(x) / 20.0f,
                      rect.y + rect.height * static_cast<float>(y) / 12.0f};
      if (platform::physics::Physics2D::OverlapPointAll(p).empty()) return p;
    }
  }
  return std::nullopt;
}

// Reads the file anew on each call, so the result covers what was written up to now. A file that
// cannot be opened gives an empty list, and lines of another SDK are skipped.
std::vector<SentEvent> LevelServicesFixture::Events(const std::string& name) const {
  std::vector<SentEvent> events;
  std::ifstream in(game.DataDir() / "analytics.jsonl");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    auto json = platform::json::ParseText(line, "analytics.jsonl");
    if (json.value("sdk", "") != "product_analytics") continue;
    if (!name.empty() && json.value("name", "") != name) continue;
    events.push_back({json.value("name", ""), json["params"]});
  }
  return events;
}

std::vector<std::string> LevelServicesFixture::FinishResults() const {
  std::vector<std::string> results;
  for (const auto& event : Events("level_finish")) results.push_back(event.params.value("result", ""));
  return results;
}

int32_t LevelServicesFixture::Stars() {
  auto stars = game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Stars().GetData();
  // -1 tells a missing stars record from a stored count of zero.
  return stars ? stars->StarsCount() : -1;
}

}  // namespace game::level_services_test
