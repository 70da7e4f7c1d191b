/*
 * Checks how the next hidden-object level is chosen from per-room level counts, a flat completion
 * record and the index of the last unlocked room. The table drives the free function
 * FindStuffSelection directly, while the fixture tests go through StuffRoomModel, which reaches
 * the record and the unlocked index through callbacks. Tests change the fixture's record or
 * unlocked index between calls and expect the model's next answer to follow. The remaining tests
 * cover building rooms by index, completion lookups and constructor checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ui/tabs/stuff/stuff_room_model.h"
#include "game/ui/tabs/stuff/stuff_room_selection.h"
#include "platform/base/exceptions.h"

namespace game {
namespace {

struct SelectionCase {
  const char* name;
  std::vector<int32_t> counts;
  // One flat list covers all rooms in order: with counts {2, 2}, room 0 owns slots 0 and 1, and
  // room 1 owns slots 2 and 3.
  std::vector<int32_t> completed;
  // Index of the last unlocked room, not a count: 0 opens room 0, and -1 opens none.
  int32_t unlocked;
  // Room index, then entry index within that room. {0, -1} means a room stays selected with
  // nothing left to play in it, while {-1, -1} means there is no room either.
  StuffSelection expected;
};

class SelectionTable : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTable, PicksTheFirstOpenLevelOfTheUnlockedRooms) {
  const SelectionCase& c = GetParam();
  EXPECT_EQ(FindStuffSelection(c.counts, c.completed, c.unlocked), c.expected) << c.name;
}

// Test names are built from the case index because GoogleTest accepts only letters, digits and
// underscores there. The readable text in the case's name field is printed on failure instead.
INSTANTIATE_TEST_SUITE_P(
    Rules, SelectionTable,
    ::testing::Values(
        SelectionCase{"fresh save, first room open", {2, 2}, {0, 0, 0, 0}, 0, {0, 0}},
        SelectionCase{"no room unlocked yet", {2, 2}, {0, 0, 0, 0}, -1, {-1, -1}},
        SelectionCase{"second entry of the first room", {2, 2}, {1, 0, 0, 0}, 1, {0, 1}},
        SelectionCase{"an earlier gap wins over later progress", {2, 2}, {0, 1, 1, 0}, 1, {0, 0}},
        SelectionCase{"unlocked rooms done, next locked", {2, 2}, {1, 1, 0, 0}, 0, {0, -1}},
        SelectionCase{"moves on to the next unlocked room", {2, 2}, {1, 1, 0, 0}, 1, {1, 0}},
        SelectionCase{"every level done", {2, 2}, {1, 1, 1, 1}, 1, {-1, -1}},
        SelectionCase{"short record counts missing slots as open", {2, 2}, {1, 1}, 1, {1, 0}},
        SelectionCase{"empty record", {2, 2}, {}, 0, {0, 0}},
        SelectionCase{"a slot other than 1 is not completed", {1}, {2}, 0, {0, 0}},
        SelectionCase{"an empty room is skipped", {0, 2}, {0, 0}, 1, {1, 0}},
        SelectionCase{"empty catalogue", {}, {}, 0, {-1, -1}}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return "Case" + std::to_string(info.index); });

class RoomModelFixture : public ::testing::Test {
 protected:
  RoomModelFixture() {
    catalogue->rooms = {"rooms/kitchen", "rooms/garden"};
    catalogue->roomLevelCounts = {2, 2};
  }

  StuffRoomModel Make() {
    // Both lambdas capture the fixture and read its fields when called, so a model made earlier
    // sees a replaced record pointer or a new unlocked index. Capturing the pointer by value would
    // pin the model to the first record.
    return StuffRoomModel([this] { return record; }, catalogue, [this] { return unlocked; });
  }

  std::shared_ptr<storage::StuffData> record = std::make_shared<storage::StuffData>(std::vector<int32_t>{0, 0, 0, 0});
  std::shared_ptr<SearchStuffSettings> catalogue = std::make_shared<SearchStuffSettings>();
  int32_t unlocked = 0;
};

TEST_F(RoomModelFixture, TheCurrentLevelIndexFollowsTheRecordAndStarsWhenAsked) {
  StuffRoomModel model = Make();
  EXPECT_EQ(model.GetCurrentLevelIndex(), 0);
  record->levelsCompleted[0] = 1;
  EXPECT_EQ(model.GetCurrentLevelIndex(), 1);
  record->levelsCompleted[1] = 1;
  EXPECT_EQ(model.GetCurrentLevelIndex(), IStuffLevelIndexSource::kNoLevel) << "the next room is still locked";
  unlocked = 1;
  // The level index is flat across rooms: room 0 contributes 2 levels, so entry 0 of room 1 is 2 +
  // 0 = 2.
  EXPECT_EQ(model.GetCurrentLevelIndex(), 2);
  record = std::make_shared<storage::StuffData>(std::vector<int32_t>{1, 1, 1, 1});
  EXPECT_EQ(model.GetCurrentLevelIndex(), IStuffLevelIndexSource::kNoLevel) << "a replaced record is read";
  record = nullptr;
  EXPECT_EQ(model.GetCurrentLevelIndex(), 0) << "no record: nothing is completed";
}

TEST_F(RoomModelFixture, UpdateSelectionKeepsTheRoomWithoutAnEntryWhenTheUnlockedRoomsAreDone) {
  record->levelsCompleted = {1, 1, 0, 0};
  StuffRoomModel model = Make();
  model.UpdateSelection();
  EXPECT_EQ(model.CurrentRoomIndex, 0);
  EXPECT_EQ(model.CurrentItemIndex, -1);
  EXPECT_FALSE(model.IsHasRoomItem());

  unlocked = 1;
  model.UpdateSelection();
  EXPECT_EQ(model.CurrentRoomIndex, 1);
  EXPECT_EQ(model.CurrentItemIndex, 0);
  EXPECT_TRUE(model.IsHasRoomItem());
}

TEST_F(RoomModelFixture, CreateRoomByIndexTakesMinusOneAsTheLastRoomAndRejectsOthers) {
  StuffRoomModel model = Make();
  std::vector<int32_t> built;
  // The factory notes the resolved room index it is given. Returning null is enough here, since
  // the checks read only indices.
  model.SetRoomFactory([&](int32_t room) -> RoomImage* {
    built.push_back(room);
    return nullptr;
  });
  EXPECT_FALSE(model.IsHasRoom());
  model.CreateRoomByIndex(-1);
  EXPECT_EQ(model.CurrentRoomIndexOnScreen, 1);
  EXPECT_FALSE(model.IsCanNext());
  model.CreateRoomByIndex(0);
  EXPECT_TRUE(model.IsCanNext());
  EXPECT_EQ(built, (std::vector<int32_t>{1, 0}));
  // The catalogue has rooms 0 and 1, so 2 is one past the end, and -1 is the sole negative value
  // accepted. A rejected index must leave the room on screen unchanged, which the last check
  // confirms.
  EXPECT_THROW(model.CreateRoomByIndex(2), platform::ArgumentException);
  EXPECT_THROW(model.CreateRoomByIndex(-2), platform::ArgumentException);
  EXPECT_EQ(model.CurrentRoomIndexOnScreen, 0);
}

TEST_F(RoomModelFixture, IsLevelCompletedIsFalseOutsideTheCatalogueOrRecord) {
  // The record is one slot short of the catalogue's four. Room 1 entry 0 maps to slot 2 and is
  // completed; entry 1 maps to slot 3, which does not exist and so reads as not completed.
  record->levelsCompleted = {1, 0, 1};
  StuffRoomModel model = Make();
  EXPECT_TRUE(model.IsLevelCompleted(0, 0));
  EXPECT_FALSE(model.IsLevelCompleted(0, 1));
  EXPECT_TRUE(model.IsLevelCompleted(1, 0));
  EXPECT_FALSE(model.IsLevelCompleted(1, 1)) << "slot past the record's end";
  EXPECT_FALSE(model.IsLevelCompleted(-1, 0));
  EXPECT_FALSE(model.IsLevelCompleted(0, -1));
  EXPECT_FALSE(model.IsLevelCompleted(0, 2)) << "entry 2 of room 0 would alias room 1's first slot";
  EXPECT_FALSE(model.IsLevelCompleted(2, 0));
}

TEST_F(RoomModelFixture, MissingSourcesAreRejected) {
  // An empty callback counts as missing just like a null catalogue, so the failure shows at
  // construction and not at the first query.
  EXPECT_THROW(StuffRoomModel({}, catalogue, [] { return 0; }), platform::ArgumentNullException);
  EXPECT_THROW(StuffRoomModel([] { return std::shared_ptr<storage::StuffData>(); }, nullptr, [] { return 0; }),
               platform::ArgumentNullException);
  EXPECT_THROW(StuffRoomModel([] { return std::shared_ptr<storage::StuffData>(); }, catalogue, {}),
               platform::ArgumentNullException);
}

}  // namespace
}  // namespace game
