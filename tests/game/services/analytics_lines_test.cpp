// What the running game writes to analytics.jsonl: the events' own parameters, then the base ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/states/game_manager.h"
#include "game/economy/lives/lives_service.h"
#include "game/level/progression/regular_level_progression_service.h"
#include "game/services/analytics/i_ab_tests_groups.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

using testing_support::HeadlessGame;

// Names come back in the order items() yields them, so the comparisons below check the order of
// the parameters as well as their presence.
std::vector<std::string> Keys(const platform::json::Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Reads the file anew on each call, so the result holds the matching lines written up to then, in
// file order.
std::vector<platform::json::Json> Lines(const HeadlessGame& game, const std::string& name) {
  std::vector<platform::json::Json> found;
  for (auto& line : testing_support::ReadJsonLines(game.DataDir() / "analytics.jsonl")) {
    if (line.at("name") == name) found.push_back(std::move(line));
  }
  return found;
}

TEST(AnalyticsLines, AGameEventCarriesItsOwnParametersThenTheEightBaseOnesAndTheFunnelNone) {
  HeadlessGame game({.autoConsent = true, .store = nullptr});
  game.Start();
  // Both conditions are needed: the menu may be reached before the fourth technical step is
  // reported, and the end of the test counts four technical lines.
  ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && game.TechnicalSteps().size() == 4; }));

  const auto popups = Lines(game, "pop_up");
  ASSERT_EQ(popups.size(), 1u) << "the consent dialog's accept";
  const auto& params = popups[0].at("params");
  EXPECT_EQ(Keys(params), (std::vector<std::string>{"pop_up_id", "show_reason", "result", "hint_show_balance",
                                                    "hint_time_balance", "life_balance", "playtime", "level_count",
                                                    "character_progress", "available_progress", "ab_group"}));
  EXPECT_EQ(params.at("pop_up_id"), "gdpr");
  // Compared with the live count, which works because no life is won or lost between the pop-up
  // and this check.
  EXPECT_EQ(params.at("life_balance"), game.Resolve<LivesService>()->LivesCount());
  EXPECT_TRUE(params.at("hint_show_balance").is_number_integer());
  EXPECT_TRUE(params.at("hint_time_balance").is_number_integer());
  EXPECT_EQ(params.at("playtime"), 0);
  EXPECT_EQ(params.at("level_count"), 0);
  const auto progress = game.Resolve<RegularLevelProgressionService>();
  EXPECT_TRUE(params.at("character_progress").is_number_float());
  // JSON numbers are read as doubles, so the value is narrowed to float first: 33.3 as a double is
  // not equal to 33.3f.
  EXPECT_EQ(params.at("character_progress").get<float>(), progress->GetProgressPercent());
  // The flag travels as the number 1 or 0, not as a JSON boolean.
  EXPECT_EQ(params.at("available_progress"), progress->IsHasProgress() ? 1 : 0);
  // The remote configuration may put the player in a test while the privacy dialog pops up, or only
  // after the accept: the pop-up carries none or the one the game now holds.
  const std::string abGroup = params.at("ab_group");
  EXPECT_TRUE(abGroup.empty() || abGroup == game.Resolve<IABTestsGroups>()->GetABTests()) << abGroup;

  const auto technical = Lines(game, "technical");
  ASSERT_EQ(technical.size(), 4u);
  // The full key list is compared, so one base parameter slipping into a funnel event fails here.
  for (const auto& line : technical) {
    EXPECT_EQ(Keys(line.at("params")), (std::vector<std::string>{"step_name", "first_start", "parameters"}));
  }
}

}  // namespace
}  // namespace game
