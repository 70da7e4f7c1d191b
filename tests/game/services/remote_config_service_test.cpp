// Remote configuration: the lookup order of its caches, the remote keys, the adapters' start-up with its
// retry every AdaptersInitInterval of real time, the actions waiting for it, and loads that never wait.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/ab_tests/ab_tests_group_config.h"
#include "game/services/remote_config/log_remote_config.h"
#include "game/services/remote_config/remote_config_extensions.h"
#include "game/services/remote_config/remote_config_initializer.h"
#include "game/services/remote_config/remote_config_service.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/tracked.h"
#include "tests/game/services/remote_config_fakes.h"
#include "tests/game/services/services_fixture.h"

namespace game::testing {
namespace {

const RemoteConfigType& PaceType() { return RemoteConfigType::Of<PaceConfig>(); }

class RemoteConfigFixture : public ServicesFixture {
 protected:
  std::shared_ptr<RemoteConfigService> Make(std::vector<std::shared_ptr<IRemoteConfigAdapter>> adapters,
                                            RemoteConfigSettings settings = {}) {
    return platform::MakeSharedTracked<RemoteConfigService>(std::move(adapters),
                                                            std::make_shared<RemoteConfigSettings>(settings));
  }
  // Runs the start-up to its end (adapters that answer at once finish inside the call).
  std::shared_ptr<RemoteConfigService> Started(std::shared_ptr<ScriptedAdapter> adapter,
                                               RemoteConfigSettings settings = {}) {
    auto service = Make({adapter}, settings);
    service->InitAdapters({});
    EXPECT_TRUE(service->IsInitialized());
    return service;
  }
  // Frames of 1/60 s until `seconds` of real time have passed.
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60.0 + 0.5)); }

  platform::LogCapture logs;
};

struct LookupCase {
  const char* name;
  bool remote;      // the server has a value
  int defaultSeconds;  // 0: no default
  bool priority;
  int expected;     // 0: no config
};

TEST_F(RemoteConfigFixture, ALookupAnswersPriorityThenLoadedThenLoadNowThenDefault) {
  const std::vector<LookupCase> cases = {
      {"remote over a plain default", true, 30, false, 90},
      {"a priority default wins over the server", true, 30, true, 30},
      {"no remote value: the default", false, 30, false, 30},
      {"remote and no default", true, 0, false, 90},
      {"nothing at all", false, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto adapter = std::make_shared<ScriptedAdapter>();
    if (c.remote) adapter->values["PaceConfig"] = R"({"Seconds": 90, "Version": 3})";
    auto service = Started(adapter);
    if (c.defaultSeconds) service->AddDefaultConfig(FixedDefault(Pace(c.defaultSeconds), PaceType(), c.priority));
    std::shared_ptr<const PaceConfig> config;
    const bool found = service->TryGetConfig(config, {});
    EXPECT_EQ(found, c.expected != 0);
    if (found) {
      EXPECT_EQ(config->Seconds, c.expected);
    }
    if (found && c.expected == 90) {
      EXPECT_EQ(config->Version, 3u);
      EXPECT_EQ(config->RawData, R"({"Seconds": 90, "Version": 3})");
    }
  }
}

TEST_F(RemoteConfigFixture, ALoadedValueIsKeptAndAFailedLoadIsTriedAgainEveryLookup) {
  auto adapter = std::make_shared<ScriptedAdapter>();
  adapter->values["PaceConfig"] = "{not json";
  auto service = Started(adapter);
  service->AddDefaultConfig(FixedDefault(Pace(30), PaceType(), false));

  for (int i = 1; i <= 3; ++i) {
    auto config = GetConfigOrException<PaceConfig>(*service);
    EXPECT_EQ(config->Seconds, 30) << "the default";
    EXPECT_EQ(adapter->loads.size(), static_cast<size_t>(i)) << "a failed load is not remembered";
    EXPECT_EQ(logs.Count("[CorvaneRemoteConfig] [EXCEPTION] \nmessage: "), static_cast<size_t>(i));
  }

  adapter->values["PaceConfig"] = R"({"Seconds": 45})";
  auto first = GetConfigOrException<PaceConfig>(*service);
  auto second = GetConfigOrException<PaceConfig>(*service);
  EXPECT_EQ(first->Seconds, 45);
  EXPECT_EQ(first, second) << "one shared object per type";
  EXPECT_EQ(adapter->loads.size(), 4u) << "a loaded value stays for the run";
  adapter->values["PaceConfig"] = R"({"Seconds": 50})";
  EXPECT_EQ(GetConfigOrException<PaceConfig>(*service)->Seconds, 45);
}

TEST_F(RemoteConfigFixture, TheRemoteKeyIsTheAliasElseTheTypeName) {
  auto adapter = std::make_shared<ScriptedAdapter>();
  adapter->values["group"] = R"({"Name": "B"})";
  auto service = Started(adapter);
  EXPECT_EQ(service->ConfigName(RemoteConfigType::Of<ABTestsGroupConfig>()), "ABTestsGroupConfig");
  service->SetConfigAlias(RemoteConfigType::Of<ABTestsGroupConfig>(), ConfigAlias::GROUP);
  EXPECT_EQ(GetConfigOrException<ABTestsGroupConfig>(*service)->Name, "B");
  EXPECT_EQ(adapter->loads, (std::vector<std::string>{"group"}));
}

TEST_F(RemoteConfigFixture, WithoutAValueOrADefaultTheLookupThrowsNamingTheType) {
  auto service = Started(std::make_shared<ScriptedAdapter>());
  try {
    GetConfigOrException<PaceConfig>(*service);
    FAIL() << "no throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Config is missing: PaceConfig");
  }
}

struct StartCase {
  const char* name;
  std::deque<std::string> inits;
  int attemptsBeforeStart;  // failing attempts, each logged
};

TEST_F(RemoteConfigFixture, AFailingAdapterIsRetriedEveryIntervalOfRealTimeUntilItStarts) {
  const std::vector<StartCase> cases = {
      {"starts at once", {"ok"}, 0},
      {"fails twice", {"fail", "fail", "ok"}, 2},
      {"throws once", {"throw", "ok"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logs.Clear();
    auto adapter = std::make_shared<ScriptedAdapter>("ScriptedAdapter", c.inits);
    auto service = Make({adapter});
    std::vector<AdapterInitState> states;
    platform::ScopedConnection infos = service->OnInitInfo.Subscribe([&](const std::vector<AdapterInitInfo>& list) {
      for (const auto& info : list) states.push_back(info.State);
      LogRemoteConfig::LogInitInfo(list);
    });
    int callbacks = 0;
    service->InitAdapters([&](RemoteConfigService&) { ++callbacks; });
    for (int attempt = 0; attempt < c.attemptsBeforeStart; ++attempt) {
      EXPECT_FALSE(service->IsInitialized());
      Seconds(4.8);
      EXPECT_EQ(adapter->initCalls, attempt + 1) << "no retry before 5000 ms";
      for (int frame = 0; frame < 30 && adapter->initCalls == attempt + 1; ++frame) Frame();
      EXPECT_EQ(adapter->initCalls, attempt + 2) << "retried at 5000 ms";
    }
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(adapter->initCalls, c.attemptsBeforeStart + 1);
    ASSERT_EQ(states.size(), static_cast<size_t>(c.attemptsBeforeStart + 1));
    EXPECT_EQ(states.back(), AdapterInitState::Success);
    EXPECT_EQ(logs.Count("Status: Failure"), static_cast<size_t>(c.attemptsBeforeStart));
    if (std::string(c.name) == "throws once") {
      EXPECT_TRUE(logs.Contains("[CorvaneRemoteConfig] Init config info \nInit: ScriptedAdapter;\nStatus: Failure; "
                                "\nExceptionMessage: adapter start broke"));
    }
  }
}

TEST_F(RemoteConfigFixture, InitAdaptersWhileStartingThrowsAndAfterStartRunsAtOnce) {
  auto adapter = std::make_shared<ScriptedAdapter>("ScriptedAdapter", std::deque<std::string>{"pending"});
  auto service = Make({adapter});
  service->InitAdapters({});
  EXPECT_THROW(
      {
        try {
          service->InitAdapters({});
        } catch (const platform::InvalidOperationException& e) {
          EXPECT_STREQ(e.what(), "Init process has already started");
          throw;
        }
      },
      platform::InvalidOperationException);
  adapter->pendingInit.SetResult(AdapterInitState::Success);
  ASSERT_TRUE(service->IsInitialized());
  int now = 0;
  service->InitAdapters([&](RemoteConfigService&) { ++now; });
  EXPECT_EQ(now, 1);
  EXPECT_EQ(adapter->initCalls, 1) << "nothing starts again";
}

TEST_F(RemoteConfigFixture, ALookupDuringAStartUpAttemptAnswersFromTheCachesWithoutLoading) {
  auto adapter = std::make_shared<ScriptedAdapter>("ScriptedAdapter", std::deque<std::string>{"ok"});
  adapter->values["PaceConfig"] = R"({"Seconds": 90})";
  auto slow = std::make_shared<ScriptedAdapter>("Slow", std::deque<std::string>{"pending"});
  auto service = Make({adapter, slow});
  service->AddDefaultConfig(FixedDefault(Pace(30), PaceType(), false));
  service->InitAdapters({});
  EXPECT_EQ(GetConfigOrException<PaceConfig>(*service)->Seconds, 30);
  EXPECT_TRUE(adapter->loads.empty());
  slow->pendingInit.SetResult(AdapterInitState::Success);
  EXPECT_EQ(GetConfigOrException<PaceConfig>(*service)->Seconds, 90);
}

TEST_F(RemoteConfigFixture, ALoadThatDoesNotAnswerAtOnceIsNoAnswerAndNeverBlocks) {
  for (ConfigLoadType loadType : {ConfigLoadType::Parallel, ConfigLoadType::Sequential}) {
    SCOPED_TRACE(static_cast<int>(loadType));
    logs.Clear();
    auto pending = std::make_shared<ScriptedAdapter>("Pending");
    pending->pendingLoads = true;
    auto answering = std::make_shared<ScriptedAdapter>("Answering");
    answering->values["PaceConfig"] = R"({"Seconds": 60})";
    auto service = Make({pending, answering}, {.AdaptersInitInterval = 5000, .LoadType = loadType});
    service->InitAdapters({});
    service->AddDefaultConfig(FixedDefault(Pace(30), PaceType(), false));
    EXPECT_EQ(GetConfigOrException<PaceConfig>(*service)->Seconds, 60) << "the next adapter answers";
    EXPECT_TRUE(logs.Contains("Load uncompleted: Pending did not answer at once"));
  }
}

TEST_F(RemoteConfigFixture, DisposingEndsAPendingRetryWithoutCallingBackAndDisposesTheAdapters) {
  auto adapter = std::make_shared<ScriptedAdapter>("ScriptedAdapter", std::deque<std::string>{"fail"});
  auto service = Make({adapter});
  int callbacks = 0;
  service->InitAdapters([&](RemoteConfigService&) { ++callbacks; });
  service->Dispose();
  EXPECT_EQ(adapter->disposed, 1);
  Seconds(11.0);
  EXPECT_EQ(adapter->initCalls, 1);
  EXPECT_EQ(callbacks, 0);
}

// The initializer over a real service: defaults in binding order, preloads, waiting actions.
class RemoteConfigInitializerTest : public RemoteConfigFixture {
 protected:
  std::shared_ptr<RemoteConfigInitializer> MakeInitializer(std::shared_ptr<RemoteConfigService> service,
                                                           std::vector<std::shared_ptr<IDefaultConfig>> defaults) {
    return platform::MakeSharedTracked<RemoteConfigInitializer>(std::move(defaults), std::move(service));
  }
};

TEST_F(RemoteConfigInitializerTest, WaitingActionsRunInOrderEvenWhenOneThrowsOrQueuesAnother) {
  auto adapter = std::make_shared<ScriptedAdapter>("ScriptedAdapter", std::deque<std::string>{"pending"});
  adapter->values["group"] = R"({"Name": "B"})";
  auto service = Make({adapter});
  auto group = std::make_shared<ABTestsGroupConfig>();
  group->Name = "A";
  auto initializer = MakeInitializer(
      service, {std::make_shared<FixedDefault>(group, RemoteConfigType::Of<ABTestsGroupConfig>(), false)});

  std::vector<std::string> ran;
  initializer->InvokeAfterInitialization([&] { ran.push_back("first"); });
  initializer->InvokeAfterInitialization([&] {
    ran.push_back("second throws");
    throw std::runtime_error("waiting action broke");
  });
  initializer->InvokeAfterInitialization([&] {
    ran.push_back("third");
    initializer->InvokeAfterInitialization([&] { ran.push_back("queued by the third"); });
  });
  initializer->Initialize();
  EXPECT_TRUE(ran.empty());

  adapter->pendingInit.SetResult(AdapterInitState::Success);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second throws", "third", "queued by the third"}));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "waiting action broke"));
  EXPECT_TRUE(service->IsInitialized()) << "an action's error does not stop the start-up";
  EXPECT_EQ(adapter->loads, (std::vector<std::string>{"group"})) << "the default's type was preloaded by its alias";

  initializer->InvokeAfterInitialization([&] { ran.push_back("after"); });
  EXPECT_EQ(ran.back(), "after");
  EXPECT_NO_THROW(service->InitAdapters({})) << "no second start-up";
  initializer->Dispose();
}

}  // namespace
}  // namespace game::testing
