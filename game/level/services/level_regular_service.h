#pragma once
// LevelRegularService: what happens around the rules of the one running regular level. It picks the
// level to play (the stored number wrapped over the level list), takes each built level through
// Initialize, starts it, counts and saves a win, sends the level's start and finish events, opens
// the finish and fail dialogs, and lets go of the level when it is disposed.
//
//   const LevelConfigWrapper& next = service->GetRegularLevelConfig();   // the builders
//   service->Initialize(level);       // before the level becomes current; the rest runs on its events
//
// On the level's events:
// - OnStarted: "level_start", then the presenter starts.
// - the gameplay's OnCompleted (subscribed before the level manager's own): the presenter stops;
//   "level_completed_count", "player_level", "player_gradient" and "item_gradient" each + 1, one star
//   more, the document saved, "level_finish" "win"; then, without awaiting, the finish dialog is made
//   hidden; 0.66 s of scaled time later the effects complete, the HUD content hides and the dialog
//   shows with its "pop_up" event.
// - the timer's OnTimeOut: "level_finish" "lose", the fail dialog at once.
// - OnDisposed (RegularLevel::Stop): every handler unsubscribed; "level_finish" "leave" unless the
//   level was won or timed out; the effects disposed; the level forgotten.
// - the camera's pinch OnZoomChanged: "zoom_use" with the camera borders' coordinates text.
//
// Rules:
// - One level at a time: Initialize of a new level first lets go of the one held, without events.
// - A finish dialog whose wait ends after its level was disposed (or replaced) never opens.
// - Disposing with no level held does nothing.
// Lifetime: one per container; the handlers it subscribes live in its own connection bag, so none
// outlives it. Main thread only; a handler may dispose the level.
#include <cstdint>
#include <memory>

#include "game/level/data/game_play_settings.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/camera/level_effect_registrator.h"
#include "game/level/progression/regular_level_progression_service.h"
#include "game/level/progression/stars_manager.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class GameScreenRegularViewModel;

class FinishRegularDialogViewModel;
class RegularLevel;

class LevelRegularService final : public std::enable_shared_from_this<LevelRegularService> {
 public:
  static constexpr double kFinishDialogDelay = 0.66;
  static constexpr const char* kStarsReason = "win";

  using Inject = platform::di::Deps<GamePlaySettings, ViewModelService, GamePlayDataService,
                                    RegularLevelProgressionService, StarsManager, IAnalyticsService>;
  // ArgumentNullException naming the missing type.
  LevelRegularService(std::shared_ptr<GamePlaySettings> gamePlaySettings,
                      std::shared_ptr<ViewModelService> viewModelService,
                      std::shared_ptr<GamePlayDataService> gamePlayDataService,
                      std::shared_ptr<RegularLevelProgressionService> regularLevelProgressionService,
                      std::shared_ptr<StarsManager> starsManager, std::shared_ptr<IAnalyticsService> analyticsService);

  // The stored level number wrapped over the level list: 1..count.
  int32_t GetRegularLevelNumber() const;
  const LevelConfigWrapper& GetRegularLevelConfig() const;
  // The stored "is_tutorial_completed".
  bool IsTutorialCompleted() const;
  // The held level's stored number is 1: the very first level, not its repeats in later cycles.
  bool IsTutorialLevel() const;

  void Initialize(RegularLevel& level);

  bool HasLevel() const { return _level != nullptr; }
  bool IsLevelEnded() const { return _isLevelEnded; }

 private:
  void OnLevelStarted();
  void OnLevelCompleted();
  void OnTimeOut();
  void OnZoomChanged();
  void Dispose();
  // Forgets the held level without sending anything.
  void Release();
  void SendLevelFinish(const char* result);
  static platform::async::Task<void> ShowFinishDialog(std::weak_ptr<LevelRegularService> weak, uint64_t levelId,
                                                      std::shared_ptr<FinishRegularDialogViewModel> dialog);

  std::shared_ptr<GamePlaySettings> _gamePlaySettings;
  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<GameScreenRegularViewModel> _gameScreen;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<RegularLevelProgressionService> _regularLevelProgressionService;
  std::shared_ptr<StarsManager> _starsManager;
  std::shared_ptr<IAnalyticsService> _analyticsService;

  RegularLevel* _level = nullptr;  // valid until its OnDisposed, which this service handles
  uint64_t _levelId = 0;           // grows with every Initialize, so late work can tell its level is gone
  bool _isLevelEnded = false;
  std::unique_ptr<LevelEffectRegistrator> _effectRegistrator;
  platform::ConnectionBag _levelConnections;
};

}  // namespace game
