// A/B tests: the group from remote configuration, saved in "ab_tests_params" and reported as "ab_group"
// events, with the groups every event carries read at the moment each is sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/services/ab_tests/ab_tests_event_sender.h"
#include "game/services/ab_tests/ab_tests_group_default_config.h"
#include "game/services/ab_tests/ab_tests_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/app/log.h"
#include "platform/base/tracked.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/game/services/remote_config_fakes.h"
#include "tests/game/services/services_fixture.h"
#include "tests/support/first_launch_writers.h"

namespace game::testing {
namespace {

// Each event as "<name> <action> <group> | groups at send time".
class GroupsJournal final : public IAnalyticsService {
 public:
  void SetSendingActive(bool) override {}
  // Writes the event as one line: the name, each parameter as " key=value", then the groups. The
  // groups are read inside this call, so a remove event still shows the old group and an add event
  // the new one.
  void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool applyBaseParameters) override {
    EXPECT_TRUE(applyBaseParameters);
    std::string line = analyticEvent->Name();
    const AnalyticParameters parameters = analyticEvent->Parameters();
    for (const auto& [key, value] : parameters.Entries()) line += " " + key + "=" + AnalyticValueText(value);
    // Without a groups source the part after the bar stays empty.
    lines.push_back(line + " | " + (groups ? groups->GetABTests() : ""));
  }
  std::shared_ptr<IABTestsGroups> groups;
  std::vector<std::string> lines;
};

class ABTestsFixture : public ServicesFixture {
 protected:
  // One run of the game over the shared store: the server's group, then the start-up completes.
  void Run(const std::string& serverGroup, bool withDefault = true) {
    // The sender of the previous run is ended before its service is replaced, so only the new
    // sender reports in this run.
    if (sender) sender->Dispose();
    // A new data service over the same store reads back what the previous run saved, as a relaunch
    // would.
    data = std::make_shared<GamePlayDataService>(
        std::make_shared<GameFastData>(store),
        std::make_shared<GamePlayData>(store, testing_support::CodeDefaultFirstLaunchWriters()));
    // The scripted "pending" start leaves the adapter waiting until pendingInit is given a result.
    adapter = std::make_shared<ScriptedAdapter>("ScriptedAdapter", std::deque<std::string>{"pending"});
    // Builds the JSON text by joining, so "B" becomes {"Name":"B"}. The name is not escaped and
    // must hold no quotes or backslashes.
    if (!serverGroup.empty()) adapter->values["group"] = R"({"Name":")" + serverGroup + R"("})";
    // Raw text replaces the built JSON, which lets a test send something that does not parse.
    if (!rawServerText.empty()) adapter->values["group"] = rawServerText;
    remoteConfig = platform::MakeSharedTracked<RemoteConfigService>(
        std::vector<std::shared_ptr<IRemoteConfigAdapter>>{adapter}, std::make_shared<RemoteConfigSettings>());
    std::vector<std::shared_ptr<IDefaultConfig>> defaults;
    if (withDefault) defaults.push_back(std::make_shared<ABTestsGroupDefaultConfig>(false, "A"));
    initializer = platform::MakeSharedTracked<RemoteConfigInitializer>(defaults, remoteConfig);
    service = platform::MakeSharedTracked<ABTestsService>(data, remoteConfig, initializer);
    analytics = std::make_shared<GroupsJournal>();
    analytics->groups = service;
    sender = platform::MakeSharedTracked<ABTestsEventSender>(analytics, service);
    initializer->Initialize();
    service->Initialize();
    // Read while the adapter is still pending, so it holds only the groups saved by an earlier
    // run.
    groupsBeforeStart = service->GetABTests();
    // Completes the start-up. The group is assigned within this call, so tests can read the
    // results as soon as Run returns.
    adapter->pendingInit.SetResult(AdapterInitState::Success);
  }
  // Gives each saved group as "key=value;", and an empty text when nothing has been saved.
  std::string Saved() const {
    std::string text;
    const storage::ABTestGroups saved =
        data->GameFastData()->ABTestsParams()->GetData().ABTests().value_or(storage::ABTestGroups{});
    for (const auto& [key, group] : saved) {
      text += key + "=" + group + ";";
    }
    return text;
  }

  // Run never replaces the store, which is what links the runs within one test.
  std::shared_ptr<platform::storage::MemoryPreferenceStore> store =
      std::make_shared<platform::storage::MemoryPreferenceStore>();
  std::shared_ptr<GamePlayDataService> data;
  std::shared_ptr<ScriptedAdapter> adapter;
  std::shared_ptr<RemoteConfigService> remoteConfig;
  std::shared_ptr<RemoteConfigInitializer> initializer;
  std::shared_ptr<ABTestsService> service;
  std::shared_ptr<GroupsJournal> analytics;
  std::shared_ptr<ABTestsEventSender> sender;
  std::string groupsBeforeStart;
  std::string rawServerText;
  platform::LogCapture logs;
};

TEST_F(ABTestsFixture, AFirstRunAddsTheServerGroupAndALaterChangeRemovesTheOldOneFirst) {
  Run("B");
  EXPECT_EQ(groupsBeforeStart, "") << "nothing saved on a first run";
  EXPECT_EQ(Saved(), "FB:group=B;");
  EXPECT_EQ(analytics->lines, (std::vector<std::string>{"ab_group action=add ab_group_name=FB:group:B | FB:group:B"}));
  EXPECT_TRUE(logs.Contains("[ABTestService] Added test:FB:group value:B"));

  // The capture spans all runs of the test, so the first run's line has to go before its absence
  // can be checked.
  logs.Clear();
  Run("B");
  EXPECT_EQ(groupsBeforeStart, "FB:group:B") << "the previous run's group until the assignment";
  EXPECT_TRUE(analytics->lines.empty());
  EXPECT_FALSE(logs.Contains("[ABTestService]"));

  // A change from B to C is sent as two events, with the remove going out while B is still in
  // force and the add after C has taken over.
  Run("C");
  EXPECT_TRUE(logs.Contains("[ABTestService] Changed test:FB:group old:B new:C"));
  EXPECT_EQ(analytics->lines, (std::vector<std::string>{
                                  "ab_group action=remove ab_group_name=FB:group:B | FB:group:B",
                                  "ab_group action=add ab_group_name=FB:group:C | FB:group:C",
                              }));
  EXPECT_EQ(Saved(), "FB:group=C;");
}

TEST_F(ABTestsFixture, WithoutAServerValueTheShippedGroupIsUsed) {
  // An empty group name gives the adapter no value at all, so the default config's "A" is what
  // remains.
  Run("");
  EXPECT_EQ(Saved(), "FB:group=A;");
}

TEST_F(ABTestsFixture, AMissingConfigIsLoggedInsideTheStartUpAndSetsNothing) {
  // With neither a server value nor a default, the assignment fails, yet the remote configuration
  // must still finish its start-up.
  Run("", false);
  EXPECT_EQ(Saved(), "");
  EXPECT_TRUE(analytics->lines.empty());
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "Config is missing: ABTestsGroupConfig"));
  EXPECT_TRUE(remoteConfig->IsInitialized());
}

TEST_F(ABTestsFixture, AGroupThatIsNotJsonIsOneErrorLineAndTheShippedGroup) {
  rawServerText = "{not json";
  Run("");
  EXPECT_EQ(Saved(), "FB:group=A;");
  // The bad text is parsed twice, each failure is logged, and the default group is used in the
  // end.
  EXPECT_EQ(logs.Count("[CorvaneRemoteConfig] [EXCEPTION]"), 2u) << "the preload and the assignment each tried";
}

}  // namespace
}  // namespace game::testing
