// What a level tap means: a find, a miss, a tap during a block, or nothing; and the block itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/level/touch/touch_selection_logic.h"
#include "touch_fixture.h"

namespace game::touch_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks how TouchSelectionLogic turns the controller's select and finger-down events into finds,
// misses and blocks. The controller is a bare ITouchController whose events the tests raise by
// hand, while the miss-click and block logics are real. A run of quick misses makes the miss-click
// logic raise OnBlocked, the selection logic then starts the block, and stepping frames lets it
// run out. The outcomes land in events in the order they are raised, and some tests clear that
// list between phases.
class TouchSelectionLogicTest : public TouchFixture {
 protected:
  TouchSelectionLogicTest()
      : settings(std::make_shared<MissClickSettings>()),
        controller(std::make_shared<ITouchController>()),
        missClick(std::make_shared<TouchMissClickLogic>(settings)),
        block(std::make_shared<TouchBlockLogic>(*settings)),
        logic(std::make_shared<TouchSelectionLogic>(controller, missClick, block)) {
    _bag += logic->OnItemSelected.Subscribe(
        [this](SelectableItem& item, Vector3) { events.push_back("selected " + item.gameObject().Name()); });
    _bag += logic->OnBlockClicked.Subscribe([this](Vector3) { events.push_back("block click"); });
    _bag += logic->OnTouchBlocked.Subscribe([this](Vector3 at) {
      events.push_back("blocked");
      blockedAt = at;
    });
    _bag += missClick->OnMissClicked.Subscribe([this](Vector3) { events.push_back("miss"); });
  }
  ~TouchSelectionLogicTest() override { SetEngineTime(0.0); }

  // What the controller sends for one tap: the select when it hit an item, then the finger down.
  void Tap(Vector3 at, DiscItem* item = nullptr) {
    if (item) controller->OnItemSelected.Raise(*item->selectableByFinger, at);
    controller->OnFingerDown.Raise(at);
  }
  void TapAtTime(double time, Vector3 at = {}) {
    SetEngineTime(time);
    Tap(at);
  }
  // Misses at 10.0, 10.3 and 10.6 s and the quick one at 10.9 s that starts a block.
  void MissIntoABlock() {
    TapAtTime(10.0, {1, 0, -10});
    TapAtTime(10.3, {2, 0, -10});
    TapAtTime(10.6, {3, 0, -10});
    TapAtTime(10.9, {4, 0, -10});
  }

  std::shared_ptr<MissClickSettings> settings;
  std::shared_ptr<ITouchController> controller;
  std::shared_ptr<TouchMissClickLogic> missClick;
  std::shared_ptr<TouchBlockLogic> block;
  std::shared_ptr<TouchSelectionLogic> logic;
  std::vector<std::string> events;
  Vector3 blockedAt;

 private:
  platform::ConnectionBag _bag;
};

TEST_F(TouchSelectionLogicTest, TapOnAnItemSelectsItAndTapBesideItemsIsAMiss) {
  DiscItem& cat = MakeItem("Cat", {0, 0});
  SetEngineTime(10.0);
  Tap({0, 0, -10}, &cat);
  EXPECT_THAT(events, ElementsAre("selected Cat"));
  EXPECT_EQ(missClick->MissClicksCount(), 0);

  TapAtTime(11.0, {3, 3, -10});
  EXPECT_THAT(events, ElementsAre("selected Cat", "miss"));
}

TEST_F(TouchSelectionLogicTest, QuickMissesStartABlockThatSwallowsTapsUntilItEnds) {
  DiscItem& cat = MakeItem("Cat", {0, 0});
  MissIntoABlock();
  EXPECT_THAT(events, ElementsAre("miss", "miss", "miss", "blocked"));
  EXPECT_EQ(blockedAt, (Vector3{3, 0, -10}));  // the last miss, not the tap that blocked
  EXPECT_TRUE(block->IsBlocked());
  EXPECT_FALSE(logic->SelectEnabled());
  EXPECT_FALSE(logic->MissClickEnabled());
  EXPECT_EQ(logic->BlockCount(), 1);
  // The tap that started the block counts as a block tap already, which is why two more make 3
  // below.
  EXPECT_EQ(logic->BlockClickCount(), 1);
  EXPECT_EQ(missClick->MissClicksCount(), 4);

  events.clear();
  // Half of the 2 s block at 60 frames a second.
  layers.Step(60);
  Tap({0, 0, -10});
  Tap({0, 0, -10}, &cat);  // a select during a block is ignored; its finger down is a block tap
  EXPECT_THAT(events, ElementsAre("block click", "block click"));
  EXPECT_EQ(logic->BlockClickCount(), 3);

  layers.Step(59);  // 119 frames: not yet CrossBarDuration
  EXPECT_TRUE(block->IsBlocked());
  // 122 frames in total, two more than the 120 of the block, which leaves room for the frame on
  // which it ends.
  layers.Step(3);
  EXPECT_FALSE(block->IsBlocked());
  EXPECT_TRUE(logic->SelectEnabled());
  EXPECT_TRUE(logic->MissClickEnabled());

  events.clear();
  Tap({0, 0, -10}, &cat);
  // The last miss was at 10.9 s and the steps have moved the clock about 2 s on, so the cooldown
  // lets this one count.
  Tap({5, 5, -10});
  EXPECT_THAT(events, ElementsAre("selected Cat", "miss"));
}

TEST_F(TouchSelectionLogicTest, WithoutIsCanBlockTheBlockingQuickMissDoesNothingAtAll) {
  logic->SetIsCanBlock(false);
  MissIntoABlock();
  // The fourth quick miss is reported neither as a miss nor as a block, and the selection logic's
  // block counters stay at 0.
  EXPECT_THAT(events, ElementsAre("miss", "miss", "miss"));
  EXPECT_FALSE(block->IsBlocked());
  EXPECT_TRUE(logic->SelectEnabled());
  EXPECT_EQ(logic->BlockCount(), 0);
  EXPECT_EQ(logic->BlockClickCount(), 0);
}

TEST_F(TouchSelectionLogicTest, WithoutIsCanSelectTapsOnAndBesideItemsDoNothing) {
  DiscItem& cat = MakeItem("Cat", {0, 0});
  logic->SetIsCanSelect(false);
  SetEngineTime(10.0);
  Tap({0, 0, -10}, &cat);
  TapAtTime(11.0, {3, 3, -10});
  EXPECT_THAT(events, IsEmpty());
  // A count of 0 shows that the finger downs were dropped before the miss-click logic counted them
  // as misses.
  EXPECT_EQ(missClick->MissClicksCount(), 0);
}

TEST_F(TouchSelectionLogicTest, WithoutIsCanMissClickOnlyItemsReact) {
  DiscItem& cat = MakeItem("Cat", {0, 0});
  logic->SetIsCanMissClick(false);
  TapAtTime(10.0, {3, 3, -10});
  Tap({0, 0, -10}, &cat);
  EXPECT_THAT(events, ElementsAre("selected Cat"));
}

TEST_F(TouchSelectionLogicTest, SelectBeforeFingerDownConsumesOnlyThatFingerDown) {
  DiscItem& cat = MakeItem("Cat", {0, 0});
  SetEngineTime(10.0);
  controller->OnItemSelected.Raise(*cat.selectableByFinger, {0, 0, -10});
  controller->OnFingerDown.Raise({0, 0, -10});
  SetEngineTime(11.0);
  // Same point as before, so the missing select is what makes this a miss. A mark left over from
  // the first tap would hide it.
  controller->OnFingerDown.Raise({0, 0, -10});  // the next tap's finger down, with no select
  EXPECT_THAT(events, ElementsAre("selected Cat", "miss"));
}

TEST_F(TouchSelectionLogicTest, SelectManualBypassesEveryFlagAndUsesTheItemsPosition) {
  DiscItem& cat = MakeItem("Cat", {2, 3});
  logic->SetIsCanSelect(false);
  logic->Enable(false);
  Vector3 at;
  auto selected = logic->OnItemSelected.Subscribe([&](SelectableItem&, Vector3 point) { at = point; });
  logic->SelectManual(cat);
  EXPECT_THAT(events, ElementsAre("selected Cat"));
  // The point is the item's own position with z 0, not the camera depth of -10 that finger taps
  // carry.
  EXPECT_EQ(at, (Vector3{2, 3, 0}));
}

TEST_F(TouchSelectionLogicTest, EnableSwitchesSelectAndMissTogether) {
  logic->Enable(false);
  EXPECT_FALSE(logic->SelectEnabled());
  EXPECT_FALSE(logic->MissClickEnabled());
  TapAtTime(10.0);
  EXPECT_THAT(events, IsEmpty());
  logic->Enable(true);
  TapAtTime(11.0);
  EXPECT_THAT(events, ElementsAre("miss"));
}

TEST_F(TouchSelectionLogicTest, DisposeUnsubscribesFromTheSharedSourcesAndInterruptsTheBlock) {
  MissIntoABlock();
  logic->Dispose();
  // The controller and the miss-click logic outlive the selection logic, so a handler left on them
  // could call into a destroyed object.
  EXPECT_EQ(controller->OnFingerDown.HandlerCount(), 0u);
  EXPECT_EQ(controller->OnItemSelected.HandlerCount(), 0u);
  EXPECT_EQ(missClick->OnBlocked.HandlerCount(), 0u);
  EXPECT_EQ(missClick->OnMissClicked.HandlerCount(), 1u);  // only this test's recorder

  // 3 s of frames, longer than the 2 s block, so an uninterrupted one would have ended and
  // switched selecting back on.
  layers.Step(180);
  EXPECT_FALSE(logic->SelectEnabled());  // the block's callback never ran
  logic.reset();
  // Frames after the destruction give a leftover wait the chance to show itself by touching the
  // freed logic.
  layers.Step(10);
}

TEST_F(TouchSelectionLogicTest, BlockHoldsWhileTimeScaleIsZero) {
  MissIntoABlock();
  platform::app::Time::SetTimeScale(0.0f);
  // 5 s of frames against a 2 s block: it is timed by scaled time, which stands still here.
  layers.Step(300);
  EXPECT_TRUE(block->IsBlocked());
  platform::app::Time::SetTimeScale(1.0f);
  // The full duration is stepped again, since the frozen frames took nothing off it.
  layers.Step(122);
  EXPECT_FALSE(block->IsBlocked());
}

TEST_F(TouchSelectionLogicTest, MissingCollaboratorsAreAProgrammingError) {
  EXPECT_THROW(TouchSelectionLogic(nullptr, missClick, block), platform::ArgumentNullException);
  EXPECT_THROW(TouchSelectionLogic(controller, nullptr, block), platform::ArgumentNullException);
  EXPECT_THROW(TouchSelectionLogic(controller, missClick, nullptr), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game::touch_test
