// The whole analytics catalogue as one table: every event's name, its forced flag and its own
// parameters with their kinds, in the order the reports read them. A key spelt differently, a value
// of the wrong width (an int sent as a long, a penalty as an int) or two keys swapped shows here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/lives/life_flow_analytics_event.h"
#include "game/economy/lives/lives_reasons.h"
#include "game/services/analytics/ab_group_analytic_event.h"
#include "game/services/analytics/custom_analytic_event.h"
#include "game/services/analytics/events/event_parameters.h"
#include "game/services/analytics/events/technical_analytic_events.h"
#include "game/services/analytics/find_item_analytic_event.h"
#include "game/services/analytics/hint_use_analytics_event.h"
#include "game/services/analytics/level_finish_analytic_event.h"
#include "game/services/analytics/level_start_analytic_event.h"
#include "game/services/analytics/miss_click_analytic_event.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/services/analytics/rate_us_analytic_event.h"
#include "game/services/analytics/settings_analytic_event.h"
#include "game/services/analytics/tutorial_analytic_event.h"
#include "game/services/analytics/video_ads_analytic_event.h"
#include "game/services/analytics/zoom_use_analytic_event.h"
#include "game/ui/menu/open_window_analytic_event.h"
#include "services_fixture.h"

namespace game::testing {
namespace {

// The kinds of value a parameter can carry, told apart so that an int and a long never compare as
// equal.
enum class Kind { Int, Long, Float, Bool, Text };

// Relies on the order of the alternatives inside AnalyticValue: int, long, float, bool, then text.
// If that order changes or a new alternative is added, this switch must change with it, because
// the default reports anything else as text.
Kind KindOf(const AnalyticValue& value) {
  switch (value.index()) {
    case 0: return Kind::Int;
    case 1: return Kind::Long;
    case 2: return Kind::Float;
    case 3: return Kind::Bool;
    default: return Kind::Text;
  }
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Float: return "float";
    case Kind::Bool: return "bool";
    case Kind::Text: return "text";
  }
  // Reached only by a value outside the enumeration. Leaving the switch without a default lets
  // compilers warn when a new kind has no name.
  return "?";
}

using Layout = std::vector<std::pair<std::string, Kind>>;

// Turns a layout into one line, so a failed comparison prints both sides in readable form. The
// ab_group layout becomes "action:text ab_group_name:text ", and since the order is kept, two
// swapped keys give different text.
std::string Describe(const Layout& layout) {
  std::string text;
  for (const auto& [key, kind] : layout) text += key + ":" + KindName(kind) + " ";
  return text;
}

Layout LayoutOf(const IAnalyticEvent& analyticEvent) {
  // Kept in a named variable because the loop reads its entries. Looping over
  // Parameters().Entries() in one expression could leave the loop with entries of a temporary that
  // is already destroyed, before C++23.
  const AnalyticParameters parameters = analyticEvent.Parameters();
  Layout layout;
  for (const auto& [key, value] : parameters.Entries()) layout.emplace_back(key, KindOf(value));
  return layout;
}

// Sample level and search data shared by the rows. The catalogue is a function called from a
// running test, so these constants are already built when its factories read them.
const LevelIdentityParameters kLevel{.Number = 3, .Name = "level_3_frog", .Type = "frog", .GameMode = "regular"};
const LevelSearchParameters kSearch{.Time = 4, .RemainingItemsCount = 2, .RemainingItemsIds = "frog_2;frog_5",
                                    .MissClicks = 1};

// A finish with or without a time limit. The optional decides the kind of time_limit in the event:
// 120.0f is sent as a float, while no limit is sent as text, and that is why level_finish has two
// rows.
LevelFinishParameters Finish(std::optional<float> timeLimit) {
  return {.Level = kLevel, .Result = EventParameters::WIN, .Time = 40, .TimeLimit = timeLimit, .Progress = 100.0f};
}

struct CatalogueRow {
  // Label for the failure trace. The event name alone would not do, since level_finish, hint_use
  // and technical each appear in more than one row.
  const char* what;
  // A factory and not a finished event, so the event is built inside the loop, under the trace of
  // its own row.
  std::function<std::shared_ptr<IAnalyticEvent>()> make;
  std::string name;
  // The expected answer of IsForcedSend.
  bool forced;
  // Order matters here, as the comparison is by position as well as by key and kind.
  Layout parameters;
};

// Short names that keep the layouts below readable as tables.
constexpr Kind I = Kind::Int;
constexpr Kind F = Kind::Float;
constexpr Kind B = Kind::Bool;
constexpr Kind T = Kind::Text;

// The technical rows share one layout, since they differ only in the step they report and in the
// first_start flag.
const Layout kTechnical = {{"step_name", T}, {"first_start", B}, {"parameters", T}};

// To add an event, add a row with its parameters in the order the event writes them. An event that
// changes its layout with its input, such as a hint with or without a target, needs one row for
// each form.
std::vector<CatalogueRow> Catalogue() {
  return {
      {"level_start", [] { return std::make_shared<LevelStartAnalyticEvent>(kLevel); }, "level_start", false,
       {{"level_number", I}, {"level_name", T}, {"level_type", T}, {"game_mode", T}}},
      {"level_finish of a countdown level",
       [] { return std::make_shared<LevelFinishAnalyticEvent>(Finish(120.0f)); }, "level_finish", false,
       {{"level_number", I}, {"level_name", T}, {"level_type", T}, {"result", T}, {"time", I}, {"time_limit", F},
        {"progress", F}, {"hint_show_use", I}, {"hint_time_use", I}, {"missclicks", I}, {"penalty_time", I},
        {"block_count", I}, {"game_mode", T}}},
      {"level_finish without a countdown",
       [] { return std::make_shared<LevelFinishAnalyticEvent>(Finish(std::nullopt)); }, "level_finish", false,
       {{"level_number", I}, {"level_name", T}, {"level_type", T}, {"result", T}, {"time", I}, {"time_limit", T},
        {"progress", F}, {"hint_show_use", I}, {"hint_time_use", I}, {"missclicks", I}, {"penalty_time", I},
        {"block_count", I}, {"game_mode", T}}},
      {"find_item",
       [] {
         // The item id is a number here, while hint_use sends item_id as text.
         return std::make_shared<FindItemAnalyticEvent>(
             FindItemParameters{.Level = kLevel, .Search = kSearch, .ItemId = 9, .Coordinates = "1/2"});
       },
       "find_item", false,
       {{"time", I}, {"remaining_items_count", I}, {"remaining_items_ids", T}, {"item_id", I}, {"level_name", T},
        {"level_number", I}, {"level_type", T}, {"coordinates", T}, {"missclicks", I}, {"penalty_time", I},
        {"block_count", I}, {"game_mode", T}}},
      {"missclick",
       [] {
         // This layout differs from its neighbours in two places: penalty_time is a float where
         // the others send an int, and it has block_click where they have block_count.
         return std::make_shared<MissClickAnalyticEvent>(
             MissClickParameters{.Level = kLevel, .Search = kSearch, .Coordinates = "1/2"});
       },
       "missclick", false,
       {{"time", I}, {"remaining_items_count", I}, {"remaining_items_ids", T}, {"coordinates", T}, {"level_name", T},
        {"level_number", I}, {"level_type", T}, {"missclicks", I}, {"block_click", I}, {"penalty_time", F},
        {"game_mode", T}}},
      {"hint_use of a hint without an item",
       [] {
         // Built without a target, so item_id and coordinates are left out altogether and are not
         // sent empty.
         return std::make_shared<HintUseAnalyticsEvent>(EventParameters::ADD_TIME,
                                                        HintUseParameters{.Level = kLevel, .Search = kSearch});
       },
       "hint_use", false,
       {{"hint_name", T}, {"time", I}, {"remaining_items_count", I}, {"remaining_items_ids", T}, {"level_name", T},
        {"level_number", I}, {"level_type", T}, {"missclicks", I}, {"penalty_time", I}, {"block_count", I},
        {"game_mode", T}}},
      {"hint_use of a hint that shows an item",
       [] {
         // With a target, item_id and coordinates go between level_type and missclicks, so the two
         // forms of hint_use differ in length: 13 parameters against 11.
         return std::make_shared<HintUseAnalyticsEvent>(EventParameters::SHOW_PART, HintTarget{"frog_2", "10/20"},
                                                        HintUseParameters{.Level = kLevel, .Search = kSearch});
       },
       "hint_use", false,
       {{"hint_name", T}, {"time", I}, {"remaining_items_count", I}, {"remaining_items_ids", T}, {"level_name", T},
        {"level_number", I}, {"level_type", T}, {"item_id", T}, {"coordinates", T}, {"missclicks", I},
        {"penalty_time", I}, {"block_count", I}, {"game_mode", T}}},
      {"zoom_use",
       [] {
         // Takes the same search data as find_item but has no item_id, and here the coordinates
         // follow the level fields.
         return std::make_shared<ZoomUseAnalyticEvent>(
             ZoomUseParameters{.Level = kLevel, .Search = kSearch, .Coordinates = "1/2"});
       },
       "zoom_use", false,
       {{"time", I}, {"remaining_items_count", I}, {"remaining_items_ids", T}, {"level_name", T}, {"level_number", I},
        {"level_type", T}, {"coordinates", T}, {"missclicks", I}, {"penalty_time", I}, {"block_count", I},
        {"game_mode", T}}},
      {"life_flow", [] { return std::make_shared<LifeFlowAnalyticsEvent>(-1, LivesReasons::GIVE_UP); }, "life_flow",
       false, {{"value", I}, {"reason", T}}},
      {"pop_up",
       [] {
         // The result is passed as an enumerator and leaves as text.
         return std::make_shared<PopupAnalyticEvent>(EventParameters::FAIL_DIALOG, EventParameters::USER,
                                                     ShowResult::Clicked);
       },
       "pop_up", false, {{"pop_up_id", T}, {"show_reason", T}, {"result", T}}},
      {"open_window",
       [] { return std::make_shared<OpenWindowAnalyticEvent>(EventParameters::REGULAR_TAB, EventParameters::USER); },
       "open_window", false, {{"tab_id", T}, {"reason", T}}},
      {"settings", [] { return std::make_shared<SettingsAnalyticEvent>(EventParameters::SOUND_OFF); }, "settings",
       false, {{"action", T}}},
      {"rate_us", [] { return std::make_shared<RateUsAnalyticEvent>(EventParameters::LEVEL_FINISHED, 5); }, "rate_us",
       false, {{"show_reason", T}, {"result", I}}},
      {"tutorial", [] { return std::make_shared<TutorialAnalyticEvent>(EventParameters::N_STEP_START(1)); },
       "tutorial", false, {{"step_name", T}}},
      {"ab_group", [] { return std::make_shared<ABGroupAnalyticEvent>(EventParameters::ADD, "pacing:b"); },
       "ab_group", true, {{"action", T}, {"ab_group_name", T}}},
      {"video_ads_available",
       [] {
         // The event's name comes from the enumerator, so one class stands behind three names.
         // These three rows cover each value the class accepts, and all of them are forced.
         return std::make_shared<VideoAdsAnalyticEvent>(VideoAdsEventType::Available, EventParameters::AD_REWARDED,
                                                        "add_time", EventParameters::SUCCESS, true);
       },
       "video_ads_available", true, {{"ad_type", T}, {"placement", T}, {"result", T}, {"connection", B}}},
      {"video_ads_started",
       [] {
         return std::make_shared<VideoAdsAnalyticEvent>(VideoAdsEventType::Started, EventParameters::AD_INTERSTITIAL,
                                                        "start_level", EventParameters::START, false);
       },
       "video_ads_started", true, {{"ad_type", T}, {"placement", T}, {"result", T}, {"connection", B}}},
      {"video_ads_watch",
       [] {
         return std::make_shared<VideoAdsAnalyticEvent>(VideoAdsEventType::Watch, EventParameters::AD_REWARDED,
                                                        "add_time", EventParameters::WATCHED, true);
       },
       "video_ads_watch", true, {{"ad_type", T}, {"placement", T}, {"result", T}, {"connection", B}}},
      {"technical 01", [] { return std::make_shared<AppStartTechnicalAnalyticEvent>(true); }, "technical", true,
       kTechnical},
      {"technical 02", [] { return std::make_shared<InitStartTechnicalAnalyticEvent>(false); }, "technical", true,
       kTechnical},
      {"technical 03", [] { return std::make_shared<InitFinishTechnicalAnalyticEvent>(false); }, "technical", true,
       kTechnical},
      {"technical 06", [] { return std::make_shared<MainScreenTechnicalAnalyticEvent>(false); }, "technical", true,
       kTechnical},
      {"custom: the replayed interrupted level_finish",
       [] {
         // A custom event has no layout of its own and must hand back the stored parameters as
         // they are, in the order they were added. The short list under the name level_finish
         // shows that none of the usual level_finish fields are filled in.
         AnalyticParameters stored;
         stored.Add("result", std::string(EventParameters::INTERRUPTED));
         // The explicit int32_t selects the int kind; another integer width could arrive as a
         // long.
         stored.Add("life_balance", int32_t{4});
         return std::make_shared<CustomAnalyticEvent>("level_finish", stored, false);
       },
       "level_finish", false, {{"result", T}, {"life_balance", I}}},
  };
}

class AnalyticsCatalogueTest : public ServicesFixture {};

TEST_F(AnalyticsCatalogueTest, EveryEventHasItsNameForcedFlagAndParametersInOrderAndKind) {
  // The checks in the loop do not stop the test, so one run reports every row that differs.
  for (const CatalogueRow& row : Catalogue()) {
    // Adds the row's label to each failure raised in this pass of the loop.
    SCOPED_TRACE(row.what);
    const std::shared_ptr<IAnalyticEvent> analyticEvent = row.make();
    EXPECT_EQ(analyticEvent->Name(), row.name);
    EXPECT_EQ(analyticEvent->IsForcedSend(), row.forced);
    // A null result would mean that the event's class does not implement the interface. The cast
    // looks at the object behind the pointer, which the declared type does not reveal.
    EXPECT_NE(dynamic_cast<IProductAnalyticsEvent*>(analyticEvent.get()), nullptr)
        << "every catalogue event reaches the product-analytics SDK";
    EXPECT_EQ(Describe(LayoutOf(*analyticEvent)), Describe(row.parameters));
  }
}

// The catalogue compares keys and kinds but no values, so two ints written under each other's keys
// would pass it. Here the values themselves are compared, for example 15 under penalty_time and 2
// under block_count.
TEST_F(AnalyticsCatalogueTest, TheValuesArriveUnderTheirOwnKeys) {
  // Every value differs from the others, so a value written under a neighbour's key shows.
  const HintUseAnalyticsEvent hint(EventParameters::SHOW_PART, HintTarget{"frog_2", "10/20"},
                                   HintUseParameters{.Level = kLevel, .Search = kSearch, .PenaltyTime = 15,
                                                     .BlockCount = 2});
  const AnalyticParameters parameters = hint.Parameters();
  // The values are typed explicitly because the comparison covers the held type too: int32_t{4}
  // would not equal a long of 4.
  const std::vector<std::pair<std::string, AnalyticValue>> expected = {
      {"hint_name", std::string("show_part")}, {"time", int32_t{4}},
      {"remaining_items_count", int32_t{2}},   {"remaining_items_ids", std::string("frog_2;frog_5")},
      {"level_name", std::string("level_3_frog")}, {"level_number", int32_t{3}},
      {"level_type", std::string("frog")},     {"item_id", std::string("frog_2")},
      {"coordinates", std::string("10/20")},   {"missclicks", int32_t{1}},
      {"penalty_time", int32_t{15}},           {"block_count", int32_t{2}},
      {"game_mode", std::string("regular")}};
  // Compares the whole list at once, so a missing, extra or misplaced entry fails as well as a
  // wrong value.
  EXPECT_EQ(parameters.Entries(), expected);

  // The reason is passed as a constant and expected as the literal text, which fixes the spelling
  // that goes into the report.
  const LifeFlowAnalyticsEvent flow(2, LivesReasons::RECOVERY);
  EXPECT_EQ(flow.Parameters().Entries(),
            (std::vector<std::pair<std::string, AnalyticValue>>{{"value", int32_t{2}}, {"reason", std::string("recovery")}}));
  // Uses the event's own reason constant where the catalogue row passes EventParameters::USER;
  // here it must come out as "user".
  const OpenWindowAnalyticEvent window(EventParameters::LIVES_DIALOG, OpenWindowAnalyticEvent::kReasonUser);
  EXPECT_EQ(window.Parameters().Entries(), (std::vector<std::pair<std::string, AnalyticValue>>{
                                               {"tab_id", std::string("lives_dialog")}, {"reason", std::string("user")}}));
}

// The number is part of the name that is reported, so the inputs include zero, one digit, two
// digits and a value of 1000, where a locale's digit grouping would show.
TEST(AnalyticsVocabularyTest, TheFormattersWriteTheNumberInPlainDecimal) {
  struct Case {
    std::string made;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {EventParameters::LIVES_EQUAL_N(1), "lives_equal_1"},
      {EventParameters::HINTS_LESS_OR_EQUAL_N(2), "hints_less_or_equal_2"},
      {EventParameters::N_STEP_START(1), "1_step_start"},
      {EventParameters::N_STEP_COMPLETED(12), "12_step_completed"},
      {EventParameters::N_STEP_START(1000), "1000_step_start"},  // no digit grouping
      {EventParameters::LIVES_EQUAL_N(0), "lives_equal_0"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.made, c.expected);
}

// Builds enumeration values from plain ints, which is the only way to reach the numbers that have
// no enumerator.
TEST(AnalyticsVocabularyTest, TheTwoEnumerationsRefuseAValueOutsideThemByName) {
  struct ShowCase {
    int value;
    const char* text;
  };
  // Ties each number to its text, so reordering the enumerators fails here even if every text
  // still exists.
  for (const ShowCase& c : std::vector<ShowCase>{{0, "showed"}, {1, "closed"}, {2, "clicked"}, {3, "applied"}}) {
    EXPECT_EQ(PopupAnalyticEvent::GetShowResult(static_cast<ShowResult>(c.value)), c.text);
  }
  // The nearest values on either side of the accepted range 0 to 3.
  for (int outside : {-1, 4}) {
    try {
      PopupAnalyticEvent::GetShowResult(static_cast<ShowResult>(outside));
      // Reached only if the call returns. ADD_FAILURE records the failure without throwing, so the
      // loop still tries the next value.
      ADD_FAILURE() << "ShowResult " << outside << " was accepted";
    } catch (const std::out_of_range& e) {
      // The message has to name the offending parameter, so the exception type alone is not
      // enough.
      EXPECT_NE(std::string(e.what()).find("'result'"), std::string::npos) << e.what();
    }
  }

  EXPECT_EQ(VideoAdsAnalyticEvent::GetNameByType(VideoAdsEventType::Watch), "video_ads_watch");
  // The nearest values on either side of the three event types, 0 to 2.
  for (int outside : {-1, 3}) {
    try {
      VideoAdsAnalyticEvent::GetNameByType(static_cast<VideoAdsEventType>(outside));
      ADD_FAILURE() << "VideoAdsEventType " << outside << " was accepted";
    } catch (const std::out_of_range& e) {
      const std::string message = e.what();
      // The rejected number must appear in the message, as in "Unsupported ads event type 3", so
      // that a log line shows which value came in.
      EXPECT_NE(message.find("Unsupported ads event type " + std::to_string(outside)), std::string::npos) << message;
      EXPECT_NE(message.find("eventType"), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace game::testing
