/*
 * Checks how BaseAnalyticsParametersService joins eight general values to an event's own
 * parameters. It reads them at the time of the call from the saved records, the level progress and
 * the A/B groups, and returns a new set, leaving the event unchanged. The event's own entries come
 * first; a name that is already there keeps its place but takes the base value. The fixture gives
 * each source a different value, so two sources mixed up would show in the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/services/analytics/base_analytics_parameters_service.h"
#include "platform/storage/memory_preference_store.h"
#include "services_fixture.h"
#include "tests/support/first_launch_writers.h"

namespace game::testing {
namespace {

using Entries = std::vector<AnalyticParameters::Entry>;

// The fields are public so that a test can change them after the service was built; the service
// shares this object and sees the new values on its next call.
class FixedProgress : public IRegularLevelProgress {
 public:
  float GetProgressPercent() const override { return percent; }
  bool IsHasProgress() const override { return hasProgress; }
  float percent = 0.0f;
  bool hasProgress = false;
};

// The text is handed over as it stands, and the tests expect to find it unchanged under ab_group.
class FixedGroups : public IABTestsGroups {
 public:
  std::string GetABTests() override { return text; }
  std::string text;
};

// The saved records the balances come from, over an in-memory store.
class BaseAnalyticsParametersTest : public ::testing::Test {
 protected:
  BaseAnalyticsParametersTest()
      : data(std::make_shared<GamePlayDataService>(
            std::make_shared<GameFastData>(store),
            std::make_shared<GamePlayData>(store, testing_support::CodeDefaultFirstLaunchWriters()))) {
    // Taken by reference, so the setters below change the records the service will read and not a
    // copy of them.
    auto& records = data->GamePlayData()->StorageData();
    // These three counts surface under other names: 3 as hint_show_balance, 4 as hint_time_balance
    // and 2 as life_balance.
    records.HelpFindBooster().GetData()->SetItemsCount(3);
    records.AddTimeBooster().GetData()->SetItemsCount(4);
    records.Lives().GetData()->SetLivesCount(2);
    data->GameFastData()->SetPlayTime(125);
    data->GameFastData()->SetLevelCompletedCount(6);
    progress->percent = 40.0f;
    progress->hasProgress = true;
    groups->text = "FB:group:B";
  }

  // Has to stay above data: members are initialised in the order of declaration, and the
  // constructor passes store on while it builds data.
  std::shared_ptr<platform::storage::MemoryPreferenceStore> store =
      std::make_shared<platform::storage::MemoryPreferenceStore>();
  std::shared_ptr<GamePlayDataService> data;
  std::shared_ptr<FixedProgress> progress = std::make_shared<FixedProgress>();
  std::shared_ptr<FixedGroups> groups = std::make_shared<FixedGroups>();
};

TEST_F(BaseAnalyticsParametersTest, TheEightFollowTheEventsOwnParametersInOrderWithTheirKinds) {
  BaseAnalyticsParametersService service(data, progress, groups);
  AnalyticParameters own;
  own.Add("level_number", int32_t{3});
  own.Add("result", std::string("win"));

  // The kinds count as well as the values: playtime is an integer, character_progress a float, and
  // the true progress flag becomes the integer 1.
  EXPECT_EQ(service.ApplyBaseParameters(std::make_shared<TestEvent>("level_finish", false, own)).Entries(),
            (Entries{{"level_number", int32_t{3}},
                     {"result", std::string("win")},
                     {"hint_show_balance", int32_t{3}},
                     {"hint_time_balance", int32_t{4}},
                     {"life_balance", int32_t{2}},
                     {"playtime", int32_t{125}},
                     {"level_count", int32_t{6}},
                     {"character_progress", 40.0f},
                     {"available_progress", int32_t{1}},
                     {"ab_group", std::string("FB:group:B")}}));
}

TEST_F(BaseAnalyticsParametersTest, ASameNamedParameterIsOverwrittenInItsPlace) {
  BaseAnalyticsParametersService service(data, progress, groups);
  AnalyticParameters own;
  own.Add("life_balance", int32_t{99});
  own.Add("level_number", int32_t{3});

  const auto entries = service.ApplyBaseParameters(std::make_shared<TestEvent>("e", false, own)).Entries();
  // Two own parameters plus eight base ones, less the shared life_balance, make nine.
  ASSERT_EQ(entries.size(), 9u);
  // The saved count of 2 replaces the event's 99, but the entry stays first, where the event had
  // put it.
  EXPECT_EQ(entries[0], (AnalyticParameters::Entry{"life_balance", int32_t{2}}));
  EXPECT_EQ(entries[1].first, "level_number");
  EXPECT_EQ(entries[2].first, "hint_show_balance");
  EXPECT_EQ(entries[3].first, "hint_time_balance");
  // life_balance would normally stand between hint_time_balance and playtime; it is not added a
  // second time, so playtime moves up to index 4.
  EXPECT_EQ(entries[4].first, "playtime");
}

TEST_F(BaseAnalyticsParametersTest, TheValuesAreThoseOfTheMomentOfTheCall) {
  BaseAnalyticsParametersService service(data, progress, groups);
  const auto event = std::make_shared<TestEvent>("e");
  const auto before = service.ApplyBaseParameters(event);

  // Changes the sources between two calls on the same service, so a value cached at construction
  // or on the first call would show up as stale in the second result.
  data->GamePlayData()->StorageData().Lives().GetData()->SetLivesCount(5);
  data->GameFastData()->SetLevelCompletedCount(7);
  progress->hasProgress = false;
  progress->percent = 0.0f;
  groups->text = "FB:group:C";
  const auto after = service.ApplyBaseParameters(event);

  // The earlier result still says 2 after the record went to 5: a returned set is a snapshot and
  // does not follow its sources.
  EXPECT_EQ(*before.Find("life_balance"), AnalyticValue(int32_t{2}));
  EXPECT_EQ(*after.Find("life_balance"), AnalyticValue(int32_t{5}));
  EXPECT_EQ(*after.Find("level_count"), AnalyticValue(int32_t{7}));
  EXPECT_EQ(*after.Find("character_progress"), AnalyticValue(0.0f));
  EXPECT_EQ(*after.Find("available_progress"), AnalyticValue(int32_t{0}));
  EXPECT_EQ(*after.Find("ab_group"), AnalyticValue(std::string("FB:group:C")));
  EXPECT_TRUE(event->Parameters().Entries().empty()) << "the event itself is left alone";
}

// The groups are the one optional collaborator. The ab_group entry is still written, so an event
// without parameters of its own always ends up with the same eight names.
TEST_F(BaseAnalyticsParametersTest, WithoutAnABTestServiceTheGroupIsTheEmptyText) {
  BaseAnalyticsParametersService service(data, progress, nullptr);
  const auto parameters = service.ApplyBaseParameters(std::make_shared<TestEvent>("e"));
  EXPECT_EQ(*parameters.Find("ab_group"), AnalyticValue(std::string()));
  EXPECT_EQ(parameters.Size(), 8u);
}

TEST_F(BaseAnalyticsParametersTest, ANullEventOrCollaboratorIsAnArgumentNullError) {
  BaseAnalyticsParametersService service(data, progress, groups);
  EXPECT_THROW(service.ApplyBaseParameters(nullptr), platform::ArgumentNullException);
  // The constructor itself throws, so a service without its data or progress never exists. Null
  // groups are absent from these checks because they are accepted.
  EXPECT_THROW(BaseAnalyticsParametersService(nullptr, progress, groups), platform::ArgumentNullException);
  EXPECT_THROW(BaseAnalyticsParametersService(data, nullptr, groups), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game::testing
