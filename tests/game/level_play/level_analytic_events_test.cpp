/*
 * Pins what the find_item and missclick analytics events carry: their name, their forced-send flag
 * and the exact list of their parameter keys. Each test builds a level first, lets
 * LevelAnalyticsParameters make the parameters from its presenter, wraps them in the event and
 * reads them back through the event's own interface.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/play/level_analytics_parameters.h"
#include "game/services/analytics/find_item_analytic_event.h"
#include "game/services/analytics/miss_click_analytic_event.h"
#include "tests/game/level_play/regular_level_fixture.h"

namespace level_play_testing {
namespace {

std::vector<std::string> Keys(const game::IAnalyticEvent& analyticEvent) {
  // Parameters() gives a copy; keep it alive while walking it.
  const game::AnalyticParameters parameters = analyticEvent.Parameters();
  std::vector<std::string> keys;
  for (const auto& entry : parameters.Entries()) keys.push_back(entry.first);
  return keys;
}

TEST_F(RegularLevelTest, TheInLevelEventsListTheirParametersInTheCatalogueOrder) {
  Build(2);
  const game::FindItemAnalyticEvent find(game::LevelAnalyticsParameters::FindItem(*presenter, Item(0), 1.0f, 2.0f));
  EXPECT_EQ(find.Name(), "find_item");
  EXPECT_FALSE(find.IsForcedSend());
  // Vector equality compares order and length too, so a key that is added, dropped or moved fails
  // here.
  EXPECT_EQ(Keys(find), (std::vector<std::string>{"time", "remaining_items_count", "remaining_items_ids", "item_id",
                                                  "level_name", "level_number", "level_type", "coordinates",
                                                  "missclicks", "penalty_time", "block_count", "game_mode"}));

  const game::MissClickAnalyticEvent miss(game::LevelAnalyticsParameters::MissClick(*presenter, 1.0f, 2.0f, 5.0f));
  EXPECT_EQ(miss.Name(), "missclick");
  EXPECT_FALSE(miss.IsForcedSend());
  // Not the same order as find_item: the coordinates come before the level fields, there is no
  // item_id, and block_click stands where the other event has block_count.
  EXPECT_EQ(Keys(miss), (std::vector<std::string>{"time", "remaining_items_count", "remaining_items_ids",
                                                  "coordinates", "level_name", "level_number", "level_type",
                                                  "missclicks", "block_click", "penalty_time", "game_mode"}));
}

TEST_F(RegularLevelTest, CoordinatesAreTruncatedTowardZero) {
  Build(1);
  const game::MissClickAnalyticEvent miss(game::LevelAnalyticsParameters::MissClick(*presenter, 12.9f, -3.7f, 0.0f));
  // 12.9 becomes 12 and -3.7 becomes -3; rounding down would give -4 for the second.
  EXPECT_EQ(std::get<std::string>(*miss.Parameters().Find("coordinates")), "12/-3");
}

}  // namespace
}  // namespace level_play_testing
