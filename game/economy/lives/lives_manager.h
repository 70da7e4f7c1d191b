#pragma once
// LivesManager: the clocks of lives. It counts down the next life and the infinite-lives bonus every
// frame (scaled time, so both stall while game time is stopped), credits the time the app was closed
// at start and whenever focus returns, takes the life of a level interrupted by closing the app (once:
// the close record is then marked as charged), and raises OnLivesStateChanged for the lives indicator.
//
//   auto c = livesManager->OnLivesStateChanged.Subscribe([&] { RefreshLivesIndicator(); });
//   label->SetText(livesManager->GetRemainingTime());      // "09:59", read every second by the HUD
//
// Lifecycle (container steps): Initialize, in order: take the lives record and remember its count,
// subscribe to its OnChanged, take the infinite-lives record, the interrupted-level penalty, the
// recovery of lives for closed time, the recovery of infinite lives for closed time, subscribe to the
// engine's focus event (when an engine runs). Tick every frame. Dispose drops both subscriptions.
//
// Every set of the lives count, by anyone, reaches OnLivesChanged before the setter saves: a life lost
// from full starts the countdown at RecoveryTime; a life gained below full restarts it; reaching full
// stops it. The timers live in the saved records, so a new run continues them.
//
// Closed time is measured from the close record's "appCloseTimestampUTC" (written at each focus loss)
// to INTPService::UtcNow; a clock set back makes it negative, and the countdown then grows by it.
// Main thread only. OnLivesStateChanged handlers may change lives again.
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/storage/records/bonus_data.h"
#include "game/core/storage/records/lifes_data.h"
#include "game/core/time/date_time.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/lives/lives_settings.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/ntp/i_ntp_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class LivesManager final : public platform::di::IInitializable,
                           public platform::di::ITickable,
                           public platform::di::IDisposable,
                           public platform::Trackable {
 public:
  using Inject =
      platform::di::Deps<LivesService, LivesSettings, GamePlayDataService, IAnalyticsService, INTPService>;
  LivesManager(std::shared_ptr<LivesService> livesService, std::shared_ptr<LivesSettings> livesSettings,
               std::shared_ptr<GamePlayDataService> gamePlayDataService,
               std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<INTPService> ntpService);

  platform::Event<> OnLivesStateChanged;

  // The running countdown (next life, or infinite lives while they run) in the dotted timer format.
  std::string GetRemainingTime() const;
  // Whether the next-life countdown runs: lives below the maximum and no infinite lives running.
  bool IsCountdown() const { return _isCountdown; }

  void Initialize() override;
  // One frame of scaled time (platform::app::Time::DeltaTime).
  void Tick() override;
  void Dispose() override;

  // The engine's focus event: focus returning credits the closed time; losing it does nothing here.
  void OnApplicationFocus(bool hasFocus);

 private:
  void OnLivesChanged();
  void StartCountdown();
  void InterruptedGameProcessPenalty();
  void RecoverLivesOverTime();
  void RecoverInfinityLivesOverTime();
  double ClosedSeconds() const;
  void SendLifeFlow(int32_t value, const char* reason);

  std::shared_ptr<LivesService> _livesService;
  std::shared_ptr<LivesSettings> _livesSettings;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<INTPService> _ntpService;

  std::shared_ptr<storage::LifesData> _data;
  std::shared_ptr<storage::InfinityLivesBonusData> _infinityLivesData;
  TimeSpan _currentSpan{0.0};
  bool _isRecoveringOverTime = false;
  float _lastLifesCount = 0.0f;
  bool _isCountdown = false;

  // Both handlers call into this object; they are dropped in Dispose, and at the latest here.
  platform::ScopedConnection _livesSubscription;
  platform::ScopedConnection _focusSubscription;
};

}  // namespace game
