#pragma once
// ApplicationManager: treats every loss of focus as a possible end of the run, since a phone may kill
// the game in the background without another word. On focus loss it writes the close record
// ("close_params": both clocks, whether a lives-using level was interrupted, and the level-finish
// event that level would report), saves the whole document and pauses a running level with the
// settings dialog. At start it replays the stored event and keeps the first-launch bookkeeping.
//
//   container.BindInterfacesAndSelfTo<ApplicationManager, IInitializable, IDisposable>().AsSingle().NonLazy();
//   engine.SetFocused(false);   // close record written and flushed, document saved, level paused
//
// Rules:
// - Focus loss, in order: "is_first_launch" false; a new record (never a patch of the old one); inside
//   a level (a current level and the state PreGameplay or Gameplay) the interrupted flag, unless a
//   safe dialog shows, a finish or fail dialog exists (even before it shows) or infinite lives run, and in any case the "interrupted" level-finish prompt
//   with the base parameters applied; the record stored; the document saved; the pause dialog. A
//   write the store refuses is logged and the steps after it still run.
// - Focus gained only keeps "is_first_launch" true during the first run; the lives and the game
//   controller react to the same event themselves.
// - The replay at start sends the stored prompt as it is (no base parameters added again) and leaves
//   the record alone, so it repeats at every start until a later focus loss replaces it.
// Lifetime: owned by the container; Dispose drops the focus subscription. Main thread only.
#include <functional>
#include <memory>

#include "game/core/states/game_manager.h"
#include "game/core/storage/close_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/ads/interstitial_service.h"
#include "game/economy/lives/lives_service.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/i_base_analytics_parameters_service.h"
#include "game/services/ntp/i_ntp_service.h"
#include "game/ui/views/view_dialog_service.h"
#include "game/ui/views/view_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/container.h"

namespace game {

class ApplicationManager final : public platform::di::IInitializable,
                                 public platform::di::IDisposable,
                                 public platform::Trackable {
 public:
  static constexpr const char* kInterruptedResult = "interrupted";

  using Inject = platform::di::Deps<GameService, GamePlayDataService, GameManager, LevelManager, LivesService,
                                    ViewService, AdSystem, InterstitialService, ViewDialogService, ViewModelService,
                                    IAnalyticsService, INTPService, IBaseAnalyticsParametersService>;
  // ArgumentNullException naming the first missing collaborator's type.
  ApplicationManager(std::shared_ptr<GameService> gameService, std::shared_ptr<GamePlayDataService> gamePlayDataService,
                     std::shared_ptr<GameManager> gameManager, std::shared_ptr<LevelManager> levelManager,
                     std::shared_ptr<LivesService> livesService, std::shared_ptr<ViewService> viewService,
                     std::shared_ptr<AdSystem> adSystem, std::shared_ptr<InterstitialService> interstitialService,
                     std::shared_ptr<ViewDialogService> viewDialogService,
                     std::shared_ptr<ViewModelService> viewModelService,
                     std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<INTPService> ntpService,
                     std::shared_ptr<IBaseAnalyticsParametersService> baseAnalyticsParametersService);

  void Initialize() override;
  void Dispose() override;

 private:
  void ApplicationFocusChangedHandler(bool hasFocus);
  void ApplicationFocusLost();
  static void StoreGuarded(const char* what, const std::function<void()>& write);
  void ReplayPrompt();
  bool IsInsideLevel() const;
  bool IsLevelEndDialogExisting() const;
  bool IsInterruptGameProcess(const ILevel& level) const;
  void PreparePrompt(const ILevel& level, storage::CloseData& close) const;
  bool CanPause() const;
  void ShowPause();

  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<LivesService> _livesService;
  std::shared_ptr<ViewService> _viewService;
  std::shared_ptr<AdSystem> _adSystem;
  std::shared_ptr<InterstitialService> _interstitialService;
  std::shared_ptr<ViewDialogService> _viewDialogService;
  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<INTPService> _ntpService;
  std::shared_ptr<IBaseAnalyticsParametersService> _baseAnalyticsParametersService;

  bool _isFirstLaunch = true;
  platform::ScopedConnection _focusSubscription;
};

}  // namespace game
