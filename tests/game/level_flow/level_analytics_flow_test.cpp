// What the analytics service is handed while levels are played in the whole headless game: each
// event at its moment, with the level's own counters of that moment, its own parameters first and
// the eight base parameters after them. Read back from the product-analytics SDK's file, where a
// float keeps its point, so an int and a float tell apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/level/camera/camera_controller.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_statistics.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/level/services/level_stuff_service.h"
#include "game/level/touch/touch_selection_logic.h"
#include "game/ui/hud/hud_canvas.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/tabs/market/market_tab_view_model.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/game_object.h"
#include "tests/game/level_flow/level_flow_fixture.h"
#include "tests/support/progress.h"
#include "tests/support/running_level.h"
#include "tests/support/scene_query.h"

namespace game::level_flow_test {
namespace {

using platform::Vector2;
using platform::json::Json;

// Plays levels in the headless game, then reads analytics.jsonl back and compares each event's
// names, key order, JSON types and values with what the level's own objects report. The file grows
// through the whole test, so a later read returns the earlier events too, and tests pick theirs by
// index or by count. Reading is not passive: Sent and NamesSince step the game before they open
// the file. A value that has to match an event is therefore copied from the level before the
// action that sends it.
const std::vector<std::string> kBaseKeys = {"hint_show_balance", "hint_time_balance", "life_balance",
                                            "playtime",          "level_count",       "character_progress",
                                            "available_progress", "ab_group"};

// Keeps the order in which the object yields its keys. The expected lists are not alphabetical, so
// the checks hold only while Json keeps keys in the order they were written.
std::vector<std::string> KeysOf(const Json& params) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : params.items()) keys.push_back(key);
  return keys;
}

// The event's own keys in order, then exactly the base parameters.
void ExpectOwnThenBase(const Json& params, std::vector<std::string> own) {
  // `own` is a copy, so the caller's list stays as it was. Comparing whole vectors makes a
  // missing, extra or swapped key fail alike.
  own.insert(own.end(), kBaseKeys.begin(), kBaseKeys.end());
  EXPECT_EQ(KeysOf(params), own) << params.dump();
}

// Moves the origin from the picture's centre to its minimum corner, then cuts off the fraction.
// For a 10 by 20 picture the world point (1.5, -3.2) becomes 6.5 and 6.8, which gives "6/6". It
// takes the picture to be centred on the world's origin.
std::string PictureCoordinates(const LevelShape& shape, Vector2 world) {
  const platform::Vector3 size = shape.Size();
  return std::to_string(static_cast<int>(world.x + size.x / 2.0f)) + "/" +
         std::to_string(static_cast<int>(world.y + size.y / 2.0f));
}

// Adds to the level fixture the reading of sent events, a start for hidden-stuff levels and a
// two-finger gesture.
class AnalyticsLevelFlowTest : public LevelFlowFixture {
 protected:
  // The params of every event of that name handed out so far; steps first, since the sender hands
  // out one event a frame.
  std::vector<Json> Sent(const std::string& name) {
    // Enough for 30 waiting events. It is also half a second of play, so the level's timers move
    // on with each call.
    game.Step(30);
    std::vector<Json> params;
    for (const auto& line : testing_support::ReadJsonLines(game.DataDir() / "analytics.jsonl")) {
      // A line without a name counts as "" and is passed over, while a matching line without
      // params makes at() throw instead of yielding an empty object.
      if (line.value("name", "") == name) params.push_back(line.at("params"));
    }
    return params;
  }
  // `first` is a number of names counted earlier. With five names now and `first` at 3 the last
  // two come back; a count beyond the end is cut to the size, which gives an empty list instead of
  // an iterator past the end.
  std::vector<std::string> NamesSince(size_t first) {
    game.Step(30);
    std::vector<std::string> names = game.AnalyticsEventNames();
    return {names.begin() + static_cast<std::ptrdiff_t>(std::min(first, names.size())), names.end()};
  }

  // The ids are the names of the game objects. Skipping the first `from` items gives the remaining
  // ones only when items were found in list order, as the tests here do.
  std::vector<std::string> IdsOf(const std::vector<LevelItem*>& items, size_t from) const {
    std::vector<std::string> ids;
    for (size_t i = from; i < items.size(); ++i) ids.push_back(items[i]->gameObject().Name());
    return ids;
  }
  // The separator goes before every id but the first: {"a", "b"} gives "a;b", and no ids give "",
  // which is what the last find of a level is expected to report.
  static std::string Join(const std::vector<std::string>& ids) {
    std::string joined;
    for (const auto& id : ids) joined += (joined.empty() ? "" : ";") + id;
    return joined;
  }

  // Waits for the level to exist and the game to be in gameplay, then for the transition to end,
  // so that the test's taps come after it.
  void StartStuffLevel() {
    testing_support::UnlockRooms(game);
    gameService->StartStuffLevel();
    ASSERT_TRUE(game.StepUntil([&] { return levelManager->CurrentLevel() && gameManager->IsGameplay(); }));
    WaitForTransitionEnd();
  }
  // Casting to a reference throws when the running level is of another kind, so a wrong level ends
  // the test at once. A level must be running when it is called.
  StuffLevel& Stuff() const { return dynamic_cast<StuffLevel&>(*levelManager->CurrentLevel()); }

  // Two fingers put down about `center` and spread apart, then lifted: one pinch that zooms in.
  void PinchOut(Vector2 center) {
    using platform::input::PointerEvent;
    auto& input = game.Host().Input();
    // Both fingers go down in the same frame, 200 apart, with `center` midway between them.
    input.Push({PointerEvent::Down, 0, center - Vector2{100, 0}});
    input.Push({PointerEvent::Down, 1, center + Vector2{100, 0}});
    game.Step();
    // The steps are whole numbers, which a float holds exactly, so 220 is included. Six frames
    // take the fingers from 200 to 440 apart, and equal moves on both sides keep the midpoint at
    // `center`.
    for (float spread = 120; spread <= 220; spread += 20) {
      input.Push({PointerEvent::Move, 0, center - Vector2{spread, 0}});
      input.Push({PointerEvent::Move, 1, center + Vector2{spread, 0}});
      game.Step();
    }
    // The fingers lift a frame apart and where they last stood, so lifting adds no movement to the
    // gesture.
    input.Push({PointerEvent::Up, 1, center + Vector2{220, 0}});
    game.Step();
    input.Push({PointerEvent::Up, 0, center - Vector2{220, 0}});
    game.Step(3);
  }
};

// Follows one level from start to leave, so the expected counters build on each other: misses go
// 0, 1, 1 and the penalty 0, 5, 5 over the first find, the miss and the second find.
TEST_F(AnalyticsLevelFlowTest, ARegularLevelReportsItsStartFindsMissAndLeaveWithTheCountersOfEachMoment) {
  StartRegularLevel(1);
  const auto starts = Sent("level_start");
  ASSERT_EQ(starts.size(), 1u);
  ExpectOwnThenBase(starts[0], {"level_number", "level_name", "level_type", "game_mode"});
  EXPECT_EQ(starts[0]["level_number"], 1);
  EXPECT_EQ(starts[0]["level_name"], "level_1_cat");
  EXPECT_EQ(starts[0]["level_type"], "cat");
  EXPECT_EQ(starts[0]["game_mode"], "regular");

  const std::vector<LevelItem*> items = Items();
  // Two items get found below, and a third must stay hidden, or the level would be won before it
  // can be left.
  ASSERT_GE(items.size(), 3u);
  const LevelStatistics& statistics = Presenter().LevelStatistics();

  // The first find, two seconds in: the time since the start, the found cat no longer remaining.
  StepSeconds(2.0);
  // `statistics` is a reference to the live counters and the find resets this one, so the value
  // has to be copied before the tap.
  const int sinceStart = statistics.FoundItemTime;
  EXPECT_GE(sinceStart, 2);
  const auto first = TapPointOf(*items[0]);
  ASSERT_TRUE(first);
  TapWorld(*first);
  EXPECT_EQ(statistics.FoundItemTime, 0) << "cleared after the event that carried it";
  auto finds = Sent("find_item");
  ASSERT_EQ(finds.size(), 1u);
  ExpectOwnThenBase(finds[0], {"time", "remaining_items_count", "remaining_items_ids", "item_id", "level_name",
                               "level_number", "level_type", "coordinates", "missclicks", "penalty_time",
                               "block_count", "game_mode"});
  EXPECT_EQ(finds[0]["time"], sinceStart);
  EXPECT_EQ(finds[0]["remaining_items_count"], static_cast<int>(items.size()) - 1);
  EXPECT_EQ(finds[0]["remaining_items_ids"], Join(IdsOf(items, 1)));
  // The found item is reported by its `id`, while the remaining ones are listed by object name.
  EXPECT_EQ(finds[0]["item_id"], items[0]->id);
  EXPECT_EQ(finds[0]["coordinates"], PictureCoordinates(Presenter().Shape(), *first));
  EXPECT_EQ(finds[0]["missclicks"], 0);
  EXPECT_EQ(finds[0]["penalty_time"], 0);
  // JSON numbers compare by value, so 0 equals 0.0 above; only the type check tells the int from a
  // float.
  EXPECT_TRUE(finds[0]["penalty_time"].is_number_integer());

  // A miss costs the penalty, and its event carries that penalty as a float.
  const auto empty = EmptyPoint();
  ASSERT_TRUE(empty);
  TapWorld(*empty);
  const auto misses = Sent("missclick");
  ASSERT_EQ(misses.size(), 1u);
  ExpectOwnThenBase(misses[0], {"time", "remaining_items_count", "remaining_items_ids", "coordinates", "level_name",
                                "level_number", "level_type", "missclicks", "block_click", "penalty_time",
                                "game_mode"});
  EXPECT_TRUE(misses[0]["penalty_time"].is_number_float()) << misses[0].dump();
  EXPECT_EQ(misses[0]["penalty_time"].get<float>(), 5.0f);
  EXPECT_EQ(misses[0]["block_click"], 0);
  EXPECT_EQ(misses[0]["missclicks"], 1);
  // Still one fewer than at the start: a miss leaves the remaining items as they were.
  EXPECT_EQ(misses[0]["remaining_items_count"], static_cast<int>(items.size()) - 1);
  EXPECT_EQ(misses[0]["coordinates"], PictureCoordinates(Presenter().Shape(), *empty));

  // The next find carries the penalty taken so far, as the statistics' int, and the miss.
  const auto second = TapPointOf(*items[1]);
  ASSERT_TRUE(second);
  TapWorld(*second);
  finds = Sent("find_item");
  ASSERT_EQ(finds.size(), 2u);
  EXPECT_EQ(finds[1]["penalty_time"], 5);
  EXPECT_TRUE(finds[1]["penalty_time"].is_number_integer());
  EXPECT_EQ(finds[1]["missclicks"], 1);
  // The first two items are found by now, so the list starts at index 2.
  EXPECT_EQ(finds[1]["remaining_items_ids"], Join(IdsOf(items, 2)));

  StepSeconds(1.0);
  // No frame is stepped between these reads and LeaveLevel, so they should be the values the
  // finish event carries.
  const int played = statistics.GameplayTimeOnLevel;
  const float estimated = Presenter().Timer().EstimatedTime();
  // Two finds as a whole percentage of all items, rounded down: with 7 items 200 / 7 is 28.57, so
  // 28 is expected.
  const float progress = std::floor(200.0f / static_cast<float>(items.size()));
  gameService->LeaveLevel(false);
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }));
  const auto finishes = Sent("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  ExpectOwnThenBase(finishes[0], {"level_number", "level_name", "level_type", "result", "time", "time_limit",
                                  "progress", "hint_show_use", "hint_time_use", "missclicks", "penalty_time",
                                  "block_count", "game_mode"});
  EXPECT_EQ(finishes[0]["result"], "leave");
  EXPECT_EQ(finishes[0]["time"], played);
  EXPECT_TRUE(finishes[0]["time_limit"].is_number_float());
  EXPECT_EQ(finishes[0]["time_limit"].get<float>(), estimated);
  EXPECT_EQ(finishes[0]["progress"].get<float>(), progress);
  EXPECT_EQ(finishes[0]["missclicks"], 1);
  EXPECT_EQ(finishes[0]["penalty_time"], 5);
  // A single miss starts no block.
  EXPECT_EQ(finishes[0]["block_count"], 0);
}

TEST_F(AnalyticsLevelFlowTest, QuickMissesReportTheBlockAndATapDuringItAsBlockClicks) {
  StartRegularLevel(1);
  const auto empty = EmptyPoint();
  ASSERT_TRUE(empty);
  // The pauses are short enough for the misses to count as quick, and the fourth one starts the
  // block. The last pause of 0.3 s still ends inside that block.
  for (int i = 0; i < 4; ++i) {
    TapWorld(*empty);
    StepSeconds(0.3);
  }
  TapWorld(*empty);  // during the block
  const auto misses = Sent("missclick");
  ASSERT_EQ(misses.size(), 5u);
  // Three misses that cost time, the miss that started the block and the tap during it: neither of
  // the last two costs anything, and both are reported while the block stands.
  const std::vector<float> penalties = {5.0f, 5.0f, 5.0f, 0.0f, 0.0f};
  const std::vector<int> blockClicks = {0, 0, 0, 1, 1};
  // The miss that starts the block is counted, the tap during it is not, so the counter stays at
  // 4.
  const std::vector<int> counted = {1, 2, 3, 4, 4};
  for (size_t i = 0; i < misses.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(misses[i]["penalty_time"].get<float>(), penalties[i]);
    EXPECT_EQ(misses[i]["block_click"], blockClicks[i]);
    EXPECT_EQ(misses[i]["missclicks"], counted[i]);
  }

  // Waits until the block is over; a tap during it would be reported as another block click and
  // not find the cat.
  StepSeconds(2.5);
  const auto cat = TapPointOf(*Items().front());
  ASSERT_TRUE(cat);
  TapWorld(*cat);
  const auto finds = Sent("find_item");
  ASSERT_EQ(finds.size(), 1u);
  // Two events carried block_click 1, but they belong to one block.
  EXPECT_EQ(finds[0]["block_count"], 1);
  EXPECT_EQ(finds[0]["missclicks"], 4);
  // Three misses at 5 each; the fourth and fifth add nothing.
  EXPECT_EQ(finds[0]["penalty_time"], 15);
}

TEST_F(AnalyticsLevelFlowTest, AWinReportsTheFinishThenTheFinishDialogPopsUpAfterItsDelay) {
  StartRegularLevel(1);
  // Taken once the level runs, so the order checked at the end starts from here.
  const size_t before = game.AnalyticsEventNames().size();
  const std::vector<LevelItem*> items = Items();
  for (LevelItem* item : items) {
    const auto point = TapPointOf(*item);
    ASSERT_TRUE(point);
    TapWorld(*point);
    StepSeconds(0.3);
  }
  StepSeconds(1.0);
  const auto finds = Sent("find_item");
  ASSERT_EQ(finds.size(), items.size());
  EXPECT_EQ(finds.back()["remaining_items_count"], 0);
  EXPECT_EQ(finds.back()["remaining_items_ids"], "");

  const auto finishes = Sent("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0]["result"], "win");
  EXPECT_EQ(finishes[0]["progress"].get<float>(), 100.0f);
  EXPECT_EQ(finishes[0]["level_count"], 1) << "the base parameters read the counters after the win was counted";

  std::vector<Json> popups;
  for (const auto& popup : Sent("pop_up")) {
    if (popup["pop_up_id"] != "gdpr") popups.push_back(popup);  // the consent given at the start
  }
  ASSERT_EQ(popups.size(), 1u);
  ExpectOwnThenBase(popups[0], {"pop_up_id", "show_reason", "result"});
  EXPECT_EQ(popups[0]["pop_up_id"], "regular_finish_dialog");
  EXPECT_EQ(popups[0]["show_reason"], "level_completed");
  EXPECT_EQ(popups[0]["result"], "showed");

  // The finds lie in between as well, so only the two names whose order matters are kept, in file
  // order.
  std::vector<std::string> order;
  for (const auto& name : NamesSince(before)) {
    if (name == "level_finish" || name == "pop_up") order.push_back(name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"level_finish", "pop_up"}));
}

TEST_F(AnalyticsLevelFlowTest, ATimeOutReportsALossAndLeavingTheEndedLevelReportsNoLeave) {
  StartRegularLevel(1);
  LevelTimer& timer = Presenter().Timer();
  // A penalty as large as the time left empties the countdown at once, so the test need not play
  // the whole level out.
  timer.Penalty(timer.RemainingTime());
  // The condition steps 30 frames itself through Sent, so the limit of 20 allows far more than 20
  // frames.
  ASSERT_TRUE(game.StepUntil([&] { return !Sent("level_finish").empty(); }, 20));
  const auto finishes = Sent("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0]["result"], "lose");
  EXPECT_EQ(finishes[0]["progress"].get<float>(), 0.0f);

  // The level ended with the loss: leaving it from the fail dialog sends no "leave" on top.
  gameService->LeaveLevel(false);
  // Reaching the menu proves that the leave went through, and Sent then gives a late event time to
  // arrive before the count is checked.
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }));
  EXPECT_EQ(Sent("level_finish").size(), 1u);
}

TEST_F(AnalyticsLevelFlowTest, APinchReportsTheZoomWithTheCameraCoordinatesAfterIt) {
  StartRegularLevel(1);
  PinchOut(ScreenOf(Presenter().Shape().Rect().Center()));
  const auto zooms = Sent("zoom_use");
  // The gesture spans six moves but reports once.
  ASSERT_EQ(zooms.size(), 1u);
  ExpectOwnThenBase(zooms[0], {"time", "remaining_items_count", "remaining_items_ids", "level_name", "level_number",
                               "level_type", "coordinates", "missclicks", "penalty_time", "block_count",
                               "game_mode"});
  auto* controller = Presenter().Camera().CameraController();
  ASSERT_NE(controller, nullptr);
  // The borders are read after the gesture, so this matches only if the camera has not moved since
  // the event was made.
  EXPECT_EQ(zooms[0]["coordinates"], controller->Borders().GetCoordinatesFromImage());
  EXPECT_EQ(zooms[0]["remaining_items_count"], static_cast<int>(Items().size()));
}

TEST_F(AnalyticsLevelFlowTest, AHiddenStuffLevelReportsAsACatInItsModeAndItsLossHasNoTimeLimit) {
  StartStuffLevel();
  auto starts = Sent("level_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["level_type"], "cat");
  EXPECT_EQ(starts[0]["game_mode"], "hiddenstuff");
  EXPECT_EQ(starts[0]["level_number"], Stuff().StuffPresenter().Model().Number());

  const auto empty = testing_support::EmptyPointIn(Stuff().StuffPresenter().Shape().Rect());
  ASSERT_TRUE(empty);
  // Copied first, because the misses below use the lives up. Each costs one, so the last of them
  // loses the level.
  const int lives = Stuff().StuffPresenter().Model().LivesCount().CurrentValue();
  for (int i = 0; i < lives; ++i) {
    testing_support::TapLevelAt(*touch, *empty);
    StepSeconds(1.0);  // apart enough that none is a quick miss
  }
  const auto misses = Sent("missclick");
  ASSERT_EQ(misses.size(), static_cast<size_t>(lives));
  for (const auto& miss : misses) {
    EXPECT_TRUE(miss["penalty_time"].is_number_float());
    EXPECT_EQ(miss["penalty_time"].get<float>(), 0.0f) << "no time to lose in a hidden-stuff level";
  }
  const auto finishes = Sent("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0]["result"], "lose");
  EXPECT_EQ(finishes[0]["time_limit"], "0") << "a text: the level has no countdown";
  EXPECT_EQ(finishes[0]["missclicks"], lives);
  EXPECT_EQ(finishes[0]["game_mode"], "hiddenstuff");

  // The fail dialog's rewarded restore plays on, and reports a new start.
  game.Resolve<LevelStuffService>()->RestoreLives();
  // The list holds the whole run: the first start, then the one after the restore. The equal names
  // below show that the same level goes on.
  starts = Sent("level_start");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1]["level_name"], starts[0]["level_name"]);
}

TEST_F(AnalyticsLevelFlowTest, OpeningAMenuTabReportsTheWindowTheUserOpened) {
  game.Resolve<MenuScreenTabsService>()->SelectTab<MarketTabViewModel>();
  const auto windows = Sent("open_window");
  ASSERT_FALSE(windows.empty());
  // Other windows may have been reported before this one, so only the latest is checked.
  ExpectOwnThenBase(windows.back(), {"tab_id", "reason"});
  EXPECT_EQ(windows.back()["tab_id"], "market_tab");
  EXPECT_EQ(windows.back()["reason"], "user");
}

TEST_F(AnalyticsLevelFlowTest, TheMenuHudsButtonsReportTheWindowsTheyOpen) {
  auto* hud = testing_support::FindInScenes<HUDCanvas>(game.Host().Stack().World());
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->SettingsButton(), nullptr);
  ASSERT_NE(hud->Lives(), nullptr);
  // The baseline makes the checks independent of windows reported earlier; the two new ones are
  // found at `before` and `before + 1`.
  const size_t before = Sent("open_window").size();
  // Both handlers are called directly and with no frame between them, so this also checks that two
  // events raised together arrive separately and in order.
  hud->SettingsButton()->OnButtonClicked.Raise();
  hud->Lives()->OnLivesButtonClick();
  const auto windows = Sent("open_window");
  ASSERT_EQ(windows.size(), before + 2);
  EXPECT_EQ(windows[before]["tab_id"], "settings_dialog");
  EXPECT_EQ(windows[before + 1]["tab_id"], "lives_dialog");
  for (size_t i = before; i < windows.size(); ++i) {
    ExpectOwnThenBase(windows[i], {"tab_id", "reason"});
    EXPECT_EQ(windows[i]["reason"], "user");
  }
}

}  // namespace
}  // namespace game::level_flow_test
