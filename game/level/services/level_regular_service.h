#pragma once
// LevelRegularService: what happens around the rules of the one running regular level. It picks the
// level to play (the stored number wrapped over the level list), takes each built level through
// Initialize, starts it, counts and saves a win, sends the level's start and finish events, and lets
// go of the level when it is disposed. It raises what became of the level; the ui side opens the game
// screen and the finish and fail dialogs on those events (LevelRegularScreensPresenter).
//
//   const LevelConfigWrapper& next = service->GetRegularLevelConfig();   // the builders
//   service->Initialize(level);       // before the level becomes current; the rest runs on its events
//   auto c = service->OnLevelWon.Subscribe([](const std::shared_ptr<RegularLevel>& level) { ... });
//
// Initialize: handlers subscribed, the progression committed, then OnLevelShown.
// On the level's events:
// - Level 1 while "is_tutorial_completed" is unset: the tutorial is made and initialised with the
//   presenter (Initialize), and the presenter starts with it; the hint navigator shows on level 1
//   whether or not the tutorial runs, and is let go with the level. A tutorial whose level goes
//   before it started is disposed with it.
// - OnStarted: "level_start", the presenter starts, then OnLevelStarted.
// - the gameplay's OnCompleted (subscribed before the level manager's own): the presenter stops;
//   "level_completed_count", "player_level", "player_gradient" and "item_gradient" each + 1, one star
//   more, the document saved, "level_finish" "win", then OnLevelWon.
// - the timer's OnTimeOut: "level_finish" "lose", then OnLevelTimedOut.
// - OnDisposed (RegularLevel::Stop): every handler unsubscribed; "level_finish" "leave" unless the
//   level was won or timed out; the level forgotten, then OnLevelReleased.
// - the camera's pinch OnZoomChanged: "zoom_use" with the camera borders' coordinates text.
//
// Rules:
// - One level at a time: Initialize of a new level first lets go of the one held (OnLevelReleased,
//   no analytics).
// - The level is watched, not owned: one destroyed without its OnDisposed reads as no level.
// - Disposing with no level held does nothing.
// Lifetime: one per container; the level's handlers hold it weakly and live in its own connection bag.
// Main thread only; a handler (of the level's events or of these) may dispose the level.
#include <cstdint>
#include <memory>

#include "game/level/data/game_play_settings.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/progression/regular_level_progression_service.h"
#include "game/level/progression/stars_manager.h"
#include "game/level/tutorial/i_hint_navigator.h"
#include "game/level/tutorial/tutorial_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class RegularLevel;
class RegularTutorialPresenter;

class LevelRegularService final : public std::enable_shared_from_this<LevelRegularService> {
 public:
  static constexpr const char* kStarsReason = "win";

  using Inject = platform::di::Deps<GamePlaySettings, GamePlayDataService, RegularLevelProgressionService,
                                    StarsManager, IAnalyticsService, platform::di::Optional<TutorialService>,
                                    platform::di::Optional<IHintNavigator>>;
  // ArgumentNullException naming the missing type. Without a tutorial service level 1 has no
  // tutorial; without a navigator, no hints.
  LevelRegularService(std::shared_ptr<GamePlaySettings> gamePlaySettings,
                      std::shared_ptr<GamePlayDataService> gamePlayDataService,
                      std::shared_ptr<RegularLevelProgressionService> regularLevelProgressionService,
                      std::shared_ptr<StarsManager> starsManager, std::shared_ptr<IAnalyticsService> analyticsService,
                      std::shared_ptr<TutorialService> tutorialService = nullptr,
                      std::shared_ptr<IHintNavigator> navigator = nullptr);

  using LevelEvent = platform::Event<const std::shared_ptr<RegularLevel>&>;
  LevelEvent OnLevelShown;     // taken by Initialize: its game screen is due
  LevelEvent OnLevelStarted;   // the presenter runs
  LevelEvent OnLevelWon;       // counted, saved and reported
  LevelEvent OnLevelTimedOut;  // reported as lost
  platform::Event<> OnLevelReleased;

  // The stored level number wrapped over the level list: 1..count.
  int32_t GetRegularLevelNumber() const;
  const LevelConfigWrapper& GetRegularLevelConfig() const;
  // The stored "is_tutorial_completed".
  bool IsTutorialCompleted() const;
  // The held level's stored number is 1: the very first level, not its repeats in later cycles.
  bool IsTutorialLevel() const;

  // ArgumentNullException("level") when null.
  void Initialize(const std::shared_ptr<RegularLevel>& level);

  bool HasLevel() const { return !_level.expired(); }
  bool IsLevelEnded() const { return _isLevelEnded; }

 private:
  void LevelStartedHandler();
  void LevelCompletedHandler();
  void TimeOutHandler();
  void ZoomChangedHandler();
  void Dispose();
  // Forgets the held level without sending anything.
  void Release();
  void SendLevelFinish(const RegularLevel& level, const char* result);
  template <typename F>
  auto Weak(F f);

  std::shared_ptr<GamePlaySettings> _gamePlaySettings;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<RegularLevelProgressionService> _regularLevelProgressionService;
  std::shared_ptr<StarsManager> _starsManager;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<TutorialService> _tutorialService;
  std::shared_ptr<IHintNavigator> _navigator;

  std::weak_ptr<RegularLevel> _level;
  std::shared_ptr<RegularTutorialPresenter> _tutorial;  // to start with the level, then forgotten  // the level manager owns it
  bool _isLevelEnded = false;
  platform::ConnectionBag _levelConnections;
};

}  // namespace game
