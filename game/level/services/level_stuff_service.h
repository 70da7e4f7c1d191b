#pragma once
// LevelStuffService: what happens around the rules of the one running hidden-stuff level: it takes
// each built level through Initialize, starts it, counts and saves a win, sends the level's start and
// finish events, opens the finish and fail dialogs, and lets go of the level when it is disposed.
//
//   service->Initialize(level);       // by the builder, after the gameplay's Initialize
//   service->RestoreLives();          // the fail dialog's rewarded restore: lives back, "level_start"
//
// On the level's events:
// - OnStarted: the presenter starts, then "level_start".
// - the gameplay's OnCompleted: the presenter stops; "level_completed_count" + 1; the played picture's
//   slot of the saved hidden-stuff record set to 1; the document saved; "level_finish" "win"; the
//   finish dialog made hidden, the picture's win animation played into the dialog's animation zone
//   and shine point (as it starts, the effects complete and the HUD content hides), then the dialog
//   shown.
// - the gameplay's OnFailed: "level_finish" "lose"; the fail dialog 0.99 s of scaled time later,
//   through IDelayedCallService.
// - OnDisposed (StuffLevel::Stop): every handler unsubscribed; "level_finish" "leave" while the
//   gameplay has not ended; the effects disposed; the level forgotten.
// - the camera's pinch OnZoomChanged: "zoom_use" with the camera borders' coordinates text.
//
// Rules:
// - The delayed fail dialog belongs to its level: it opens only while that same level is held, is
//   still failed and the game is in gameplay; never after the level is gone, never over the menu.
// - StuffLevel::Stop disposes the picture before OnDisposed, so the leave event takes the progress
//   measured after the last find (kept up to date while the level runs).
// - One level at a time: Initialize of a new level first lets go of the one held, without events.
// - Disposing or restoring lives with no level held does nothing.
// Lifetime: one per container; its handlers live in its own connection bag and late work holds a weak
// handle, so none outlives it. Main thread only; a handler may dispose the level.
#include <cstdint>
#include <memory>

#include "game/core/device/i_delayed_call_service.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/camera/level_effect_registrator.h"
#include "game/level/svg/svg_manager.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/base/event.h"
#include "platform/base/rect.h"
#include "platform/base/vector.h"
#include "platform/di/deps.h"

namespace game {

class FinishStuffDialog;
class GameScreenStuffViewModel;

class StuffLevel;

class LevelStuffService final : public std::enable_shared_from_this<LevelStuffService> {
 public:
  static constexpr float kFailDialogDelay = 0.99f;

  using Inject = platform::di::Deps<ViewModelService, SVGManager, GamePlayDataService,
                                    IAnalyticsService, IDelayedCallService, GameManager>;
  // ArgumentNullException naming the missing type.
  LevelStuffService(std::shared_ptr<ViewModelService> viewModelService, std::shared_ptr<SVGManager> svgManager,
                    std::shared_ptr<GamePlayDataService> gamePlayDataService,
                    std::shared_ptr<IAnalyticsService> analyticsService,
                    std::shared_ptr<IDelayedCallService> delayedCallService, std::shared_ptr<GameManager> gameManager);

  void Initialize(StuffLevel& level);
  void RestoreLives();

  bool HasLevel() const { return _level != nullptr; }
  bool IsLevelEnded() const { return _isLevelEnded; }

 private:
  void OnLevelStarted();
  void OnLevelCompleted();
  void OnLevelFailed();
  void OnZoomChanged();
  void Dispose();
  void Release();
  void MeasureProgress();
  void MarkPlayedLevelCompleted();
  void SendLevelFinish(const char* result);
  void OpenFailDialog(uint64_t levelId);
  void ShowFinishDialog(uint64_t levelId);
  // The finish dialog's animation zone (world rectangle) and shine point, where the won picture flies.
  void WinAnimationTarget(const FinishStuffDialog* dialog, platform::Rect& zone, platform::Vector3& shine) const;
  void HideHUD();

  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<GameScreenStuffViewModel> _gameScreen;
  std::shared_ptr<SVGManager> _svgManager;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<IDelayedCallService> _delayedCallService;
  std::shared_ptr<GameManager> _gameManager;

  StuffLevel* _level = nullptr;  // valid until its OnDisposed, which this service handles
  uint64_t _levelId = 0;         // grows with every Initialize, so late work can tell its level is gone
  bool _isLevelEnded = false;
  float _progress = 0.0f;        // whole percent, measured while the picture is there
  std::unique_ptr<LevelEffectRegistrator> _effectRegistrator;
  platform::ConnectionBag _levelConnections;
};

}  // namespace game
