/*
 * Gives lives tests a hand-wired set of services whose time moves only when a test moves it. The
 * constructor builds the storage and time services and writes a default state, which a test may
 * replace through Prepare or WriteCloseRecord; Start then builds the lives services over that
 * state and initialises the manager. After that Frames and Run feed scaled time to the manager,
 * while utcNow is the separate wall clock. Results are read from the live document through Lives
 * and Bonus, or from the stored text through SavedLives and SavedBonus.
 */
#pragma once
// A lives world: the saved document over a memory store, a recording analytics service, a trusted
// clock at a manual UTC time, a headless engine for the focus event, and LivesService with
// LivesManager and the BonusManager built and initialised the way the container does. Each test
// prepares the saved state first (lives, timers, the close record), then starts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/bonus/bonus_manager.h"
#include "game/economy/lives/life_flow_analytics_event.h"
#include "game/economy/lives/lives_manager.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/lives/lives_settings.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/ntp/device_time_service.h"
#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/json/json.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/first_launch_writers.h"

namespace game::testing_lives {

struct LifeFlow {
  int32_t value;
  std::string reason;
  bool operator==(const LifeFlow&) const = default;
};

// Found by argument-dependent lookup when gtest prints a failed comparison, so a mismatch shows
// the value and the reason.
inline std::ostream& operator<<(std::ostream& out, const LifeFlow& flow) {
  return out << "{" << flow.value << ", " << flow.reason << "}";
}

class RecordingAnalytics final : public IAnalyticsService {
 public:
  void SetSendingActive(bool) override {}
  // The fatal assertion only leaves this function: an event of another type fails the test and is
  // not recorded, but the caller carries on.
  void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool applyBaseParameters) override {
    EXPECT_TRUE(applyBaseParameters) << "life_flow is always sent with the base parameters";
    const auto* flow = dynamic_cast<const LifeFlowAnalyticsEvent*>(analyticEvent.get());
    ASSERT_NE(flow, nullptr) << "unexpected event " << analyticEvent->Name();
    sent.push_back({flow->Value(), flow->Reason()});
  }

  std::vector<LifeFlow> sent;
};

class LivesWorld : public ::testing::Test {
 protected:
  static constexpr double kNow = 1'800'000'000.0;

  LivesWorld() {
    gamePlayData = std::make_shared<GamePlayData>(store, testing_support::CodeDefaultFirstLaunchWriters());
    fastData = std::make_shared<GameFastData>(store);
    dataService = std::make_shared<GamePlayDataService>(fastData, gamePlayData);
    // The lambda reads utcNow at each call, so assigning the field moves the trusted clock even
    // after Start.
    ntp = std::make_shared<DeviceTimeService>([this] { return DateTime::FromSeconds(utcNow, DateTimeKind::Utc); });
    // Default state: full lives, no running timer, and a close stamp equal to now, so no time away
    // to credit.
    Prepare(settings->MaxLives, 0.0f);
  }

  // A test may end without calling Start, so the manager can still be null here.
  ~LivesWorld() override {
    if (manager) manager->Dispose();
  }

  // The saved state the run starts from; the app was closed `closedSeconds` before now.
  void Prepare(int32_t lives, float livesTimer, double closedSeconds = 0.0, bool interrupted = false,
               float infiniteTime = 0.0f) {
    Lives()->SetLivesCount(lives);
    Lives()->remainingTime = livesTimer;
    Bonus()->remainingTime = infiniteTime;
    // The stamp is fixed here from the current utcNow: closedSeconds of 600 writes 1,799,999,400.
    // Moving utcNow afterwards lengthens the time away by the same amount.
    WriteCloseRecord(utcNow - closedSeconds, interrupted);
  }

  void WriteCloseRecord(double atUtcSeconds, bool interrupted = false) {
    storage::CloseData close;
    // The record holds whole seconds in 32 bits; 1,800,000,000 fits below the limit of
    // 2,147,483,647, and any fraction is cut off.
    close.appCloseTimestampUTC = static_cast<int32_t>(atUtcSeconds);
    close.isInterruptGameProcess = interrupted;
    fastData->CloseParams()->SetData(close);
  }

  // Call after the saved state is prepared. Logs, events and the change counter are reset after
  // construction but before Initialize, and the subscription is made before it too, so what
  // Initialize itself does is counted.
  void Start() {
    service = std::make_shared<LivesService>(settings, dataService, analytics);
    manager = std::make_shared<LivesManager>(service, settings, dataService, analytics, ntp);
    bonusManager = std::make_shared<BonusManager>(service, dataService);
    logs.Clear();
    analytics->sent.clear();
    stateChanges = 0;
    stateConnection = manager->OnLivesStateChanged.Subscribe([this] { ++stateChanges; });
    manager->Initialize();
  }

  // Frames of scaled time, as the engine's update stage ticks the container.
  void Frames(int count, float frame) {
    for (int i = 0; i < count; ++i) {
      // Set before each tick, so the manager runs with this frame's length and not one left by an
      // earlier call.
      platform::app::Time::Mutable().deltaTime = frame;
      manager->Tick();
    }
  }
  // Rounded because a float frame is inexact: 10 seconds at 0.1f divides to just under 100, which
  // a plain cast would turn into 99 frames.
  void Run(double seconds, float frame = 1.0f) { Frames(static_cast<int>(std::lround(seconds / frame)), frame); }

  std::shared_ptr<storage::LifesData> Lives() { return gamePlayData->StorageData().Lives().GetData(); }
  std::shared_ptr<storage::InfinityLivesBonusData> Bonus() {
    return gamePlayData->StorageData().InfinityLivesBonus().GetData();
  }
  int32_t LivesCount() { return Lives()->LivesCount(); }
  float LivesTimer() { return Lives()->remainingTime; }

  // Counts saves by their log line; Start clears the capture, so saves made while preparing are
  // left out.
  size_t SaveCount() const { return logs.Count("Save storage to pref"); }
  // The document as the store holds it after the last save.
  nlohmann::ordered_json SavedLives() const {
    return nlohmann::ordered_json::parse(store->GetString("data")).at("player_lifes");
  }
  nlohmann::ordered_json SavedBonus() const {
    return nlohmann::ordered_json::parse(store->GetString("data")).at("player_bonus_infinity_lifes");
  }

  platform::LogCapture logs;
  std::shared_ptr<platform::app::ManualClock> clock = std::make_shared<platform::app::ManualClock>();
  // Members are built in declaration order, so clock has to stay above the engine that takes it.
  platform::app::Engine engine{clock, platform::app::EngineConfig::Headless(540, 960)};
  std::shared_ptr<platform::storage::MemoryPreferenceStore> store =
      std::make_shared<platform::storage::MemoryPreferenceStore>();
  std::shared_ptr<GamePlayData> gamePlayData;
  std::shared_ptr<GameFastData> fastData;
  std::shared_ptr<GamePlayDataService> dataService;
  std::shared_ptr<LivesSettings> settings = std::make_shared<LivesSettings>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  double utcNow = kNow;
  std::shared_ptr<DeviceTimeService> ntp;
  std::shared_ptr<LivesService> service;
  std::shared_ptr<LivesManager> manager;
  std::shared_ptr<BonusManager> bonusManager;
  int stateChanges = 0;
  // Declared last, so it is destroyed first, while the manager and the counter its handler changes
  // still exist.
  platform::ScopedConnection stateConnection;
};

}  // namespace game::testing_lives
