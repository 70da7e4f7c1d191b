// The in-level events lay plain level values out as the analytics catalogue has them: every value
// under its key, in its kind (a whole number stays int32, a penalty stays float), in catalogue order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/services/analytics/find_item_analytic_event.h"
#include "game/services/analytics/level_finish_analytic_event.h"
#include "game/services/analytics/level_start_analytic_event.h"
#include "game/services/analytics/miss_click_analytic_event.h"
#include "game/services/analytics/zoom_use_analytic_event.h"

namespace game::testing {
namespace {

using Entries = std::vector<AnalyticParameters::Entry>;

// Every value differs from the others, so a field sent under the wrong key shows.
const LevelIdentityParameters kLevel{.Number = 7, .Name = "level_7", .Type = "cat", .GameMode = "regular"};
// Shared by the three events that report a search in progress. The ids travel as one text joined
// by ';', and the count of 2 agrees with the two ids in it.
const LevelSearchParameters kSearch{.Time = 11, .RemainingItemsCount = 2, .RemainingItemsIds = "cat_1;cat_4",
                                    .MissClicks = 3};

// Whole entry lists are compared, so an extra, missing or moved entry fails just as a wrong value
// does.
TEST(LevelAnalyticEventsTest, LevelStartNamesTheLevel) {
  const LevelStartAnalyticEvent start(kLevel);
  EXPECT_EQ(start.Name(), "level_start");
  EXPECT_FALSE(start.IsForcedSend());
  // int32_t and std::string fix the stored kind along with the value: a 7 held as text or as a
  // float would not match.
  EXPECT_EQ(start.Parameters().Entries(), (Entries{{"level_number", int32_t{7}},
                                                   {"level_name", std::string("level_7")},
                                                   {"level_type", std::string("cat")},
                                                   {"game_mode", std::string("regular")}}));
}

// The key order belongs to the event, even for the level fields they share: level_start puts
// level_number before level_name, while these three put level_name first. One helper writing the
// level fields in a single order for all events would break one side or the other.
TEST(LevelAnalyticEventsTest, FindItemMissClickAndZoomUseCarryTheSearchState) {
  const FindItemAnalyticEvent find(FindItemParameters{
      .Level = kLevel, .Search = kSearch, .ItemId = 42, .Coordinates = "512/300", .PenaltyTime = 5, .BlockCount = 1});
  // The nested groups are flattened and interleaved: time, count and ids from Search lead, the
  // level fields follow item_id, and MissClicks from Search comes only after the coordinates.
  // GameMode is split from the other level fields and closes the list.
  EXPECT_EQ(find.Parameters().Entries(), (Entries{{"time", int32_t{11}},
                                                  {"remaining_items_count", int32_t{2}},
                                                  {"remaining_items_ids", std::string("cat_1;cat_4")},
                                                  {"item_id", int32_t{42}},
                                                  {"level_name", std::string("level_7")},
                                                  {"level_number", int32_t{7}},
                                                  {"level_type", std::string("cat")},
                                                  {"coordinates", std::string("512/300")},
                                                  {"missclicks", int32_t{3}},
                                                  {"penalty_time", int32_t{5}},
                                                  {"block_count", int32_t{1}},
                                                  {"game_mode", std::string("regular")}}));

  // PenaltyTime is a float for this event and a whole number for the other two. The fraction in
  // 2.5 makes a cast to int32 visible, as it would leave 2. The coordinates are ready-made text,
  // so the minus sign in "12/-3" must come through unchanged.
  const MissClickAnalyticEvent miss(MissClickParameters{
      .Level = kLevel, .Search = kSearch, .Coordinates = "12/-3", .IsBlockClick = true, .PenaltyTime = 2.5f});
  // IsBlockClick is true and goes out as the int32 1, not as a boolean. The key is block_click,
  // where the other two events have block_count, and the coordinates stand before the level
  // fields.
  EXPECT_EQ(miss.Parameters().Entries(), (Entries{{"time", int32_t{11}},
                                                  {"remaining_items_count", int32_t{2}},
                                                  {"remaining_items_ids", std::string("cat_1;cat_4")},
                                                  {"coordinates", std::string("12/-3")},
                                                  {"level_name", std::string("level_7")},
                                                  {"level_number", int32_t{7}},
                                                  {"level_type", std::string("cat")},
                                                  {"missclicks", int32_t{3}},
                                                  {"block_click", int32_t{1}},
                                                  {"penalty_time", 2.5f},
                                                  {"game_mode", std::string("regular")}}));

  // Takes the same fields as the find event except ItemId, and keeps the same key order with
  // item_id left out: 11 entries instead of 12.
  const ZoomUseAnalyticEvent zoom(ZoomUseParameters{
      .Level = kLevel, .Search = kSearch, .Coordinates = "100/200", .PenaltyTime = 5, .BlockCount = 1});
  EXPECT_EQ(zoom.Name(), "zoom_use");
  EXPECT_EQ(zoom.Parameters().Entries(), (Entries{{"time", int32_t{11}},
                                                  {"remaining_items_count", int32_t{2}},
                                                  {"remaining_items_ids", std::string("cat_1;cat_4")},
                                                  {"level_name", std::string("level_7")},
                                                  {"level_number", int32_t{7}},
                                                  {"level_type", std::string("cat")},
                                                  {"coordinates", std::string("100/200")},
                                                  {"missclicks", int32_t{3}},
                                                  {"penalty_time", int32_t{5}},
                                                  {"block_count", int32_t{1}},
                                                  {"game_mode", std::string("regular")}}));
}

// Both events come from one parameter struct, changed only in TimeLimit between them, so a
// difference in time_limit can come only from the missing limit.
TEST(LevelAnalyticEventsTest, LevelFinishSendsTheTimeLimitAsANumberOnlyForACountdown) {
  // The counters sit directly in this struct, without a LevelSearchParameters. HintShowUse 4 and
  // HintTimeUse 6 differ, so swapping those two similar keys shows, and the fraction in 120.5
  // shows any rounding of the limit.
  LevelFinishParameters parameters{.Level = kLevel,
                                   .Result = "win",
                                   .Time = 90,
                                   .TimeLimit = 120.5f,
                                   .Progress = 99.0f,
                                   .HintShowUse = 4,
                                   .HintTimeUse = 6,
                                   .MissClicks = 3,
                                   .PenaltyTime = 5,
                                   .BlockCount = 1};
  const LevelFinishAnalyticEvent timed(parameters);
  EXPECT_EQ(timed.Name(), "level_finish");
  // The two times differ in kind: time is the int32 90, while time_limit keeps the float 120.5.
  // The level identity is split here as well, with number, name and type at the front and
  // game_mode at the end.
  EXPECT_EQ(timed.Parameters().Entries(), (Entries{{"level_number", int32_t{7}},
                                                   {"level_name", std::string("level_7")},
                                                   {"level_type", std::string("cat")},
                                                   {"result", std::string("win")},
                                                   {"time", int32_t{90}},
                                                   {"time_limit", 120.5f},
                                                   {"progress", 99.0f},
                                                   {"hint_show_use", int32_t{4}},
                                                   {"hint_time_use", int32_t{6}},
                                                   {"missclicks", int32_t{3}},
                                                   {"penalty_time", int32_t{5}},
                                                   {"block_count", int32_t{1}},
                                                   {"game_mode", std::string("regular")}}));
  // GetEvent returns a pair whose second part must equal Parameters(), so both ways of reading the
  // event agree.
  EXPECT_EQ(timed.GetEvent().second, timed.Parameters());

  // TimeLimit is optional, and emptying it stands for a level without a countdown. A second event
  // is then built from the changed struct.
  parameters.TimeLimit.reset();
  const LevelFinishAnalyticEvent untimed(parameters);
  // The key stays in the event, but its value is the text "0" and not the float 0.0. Code that
  // reads time_limit therefore meets two kinds: 120.5f with a limit, "0" without one.
  EXPECT_EQ(*untimed.Parameters().Find("time_limit"), AnalyticValue(std::string("0")));
}

}  // namespace
}  // namespace game::testing
