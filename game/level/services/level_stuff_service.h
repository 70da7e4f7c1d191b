#pragma once
// LevelStuffService: what happens around the rules of the one running hidden-stuff level: it takes
// each built level through Initialize, starts it, counts and saves a win, sends the level's start and
// finish events, and lets go of the level when it is disposed. It raises what became of the level;
// the ui side opens the game screen, plays the win into the finish dialog and opens the fail dialog
// on those events (LevelStuffScreensPresenter).
//
//   service->Initialize(level);       // by the builder, after the gameplay's Initialize
//   service->RestoreLives();          // the fail dialog's rewarded restore: lives back, "level_start"
//
// Initialize: handlers subscribed, the progress measured, then OnLevelShown.
// On the level's events:
// - OnStarted: the presenter starts, "level_start", OnLevelStarted, then the progress measured.
// - the gameplay's OnCompleted: the presenter stops; "level_completed_count" + 1; the played picture's
//   slot of the saved hidden-stuff record set to 1; the document saved; "level_finish" "win"; then
//   OnLevelWon.
// - the gameplay's OnFailed: "level_finish" "lose", then OnLevelFailed.
// - OnDisposed (StuffLevel::Stop): every handler unsubscribed; "level_finish" "leave" while the
//   gameplay has not ended; the level forgotten, then OnLevelReleased.
// - the camera's pinch OnZoomChanged: "zoom_use" with the camera borders' coordinates text.
//
// Rules:
// - StuffLevel::Stop disposes the picture before OnDisposed, so the leave event takes the progress
//   measured after the last find (kept up to date while the level runs).
// - One level at a time: Initialize of a new level first lets go of the one held (OnLevelReleased,
//   no analytics).
// - The level is watched, not owned: one destroyed without its OnDisposed reads as no level.
// - Disposing or restoring lives with no level held does nothing.
// Lifetime: one per container; the level's handlers hold it weakly and live in its own connection bag.
// Main thread only; a handler (of the level's events or of these) may dispose the level.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class StuffLevel;

class LevelStuffService final : public std::enable_shared_from_this<LevelStuffService> {
 public:
  using Inject = platform::di::Deps<GamePlayDataService, IAnalyticsService>;
  // ArgumentNullException naming the missing type.
  LevelStuffService(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                    std::shared_ptr<IAnalyticsService> analyticsService);

  using LevelEvent = platform::Event<const std::shared_ptr<StuffLevel>&>;
  LevelEvent OnLevelShown;    // taken by Initialize: its game screen is due
  LevelEvent OnLevelStarted;  // the presenter runs
  LevelEvent OnLevelWon;      // counted, saved and reported
  LevelEvent OnLevelFailed;   // the in-level lives ran out, reported as lost
  platform::Event<> OnLevelReleased;

  // ArgumentNullException("level") when null.
  void Initialize(const std::shared_ptr<StuffLevel>& level);
  void RestoreLives();

  bool HasLevel() const { return !_level.expired(); }
  bool IsLevelEnded() const { return _isLevelEnded; }

 private:
  void LevelStartedHandler();
  void LevelCompletedHandler();
  void LevelFailedHandler();
  void ZoomChangedHandler();
  void Dispose();
  // Forgets the held level without sending anything.
  void Release();
  void MeasureProgress();
  void MarkPlayedLevelCompleted(const StuffLevel& level);
  void SendLevelFinish(const StuffLevel& level, const char* result);
  template <typename F>
  auto Weak(F f);

  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IAnalyticsService> _analyticsService;

  std::weak_ptr<StuffLevel> _level;  // the level manager owns it
  bool _isLevelEnded = false;
  float _progress = 0.0f;  // whole percent, measured while the picture is there
  platform::ConnectionBag _levelConnections;
};

}  // namespace game
