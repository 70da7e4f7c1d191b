#pragma once
// GameService: the level moves that menus and dialogs call (start, continue, restart, leave), each
// passed through the interstitial gate with its placement, plus the redirects of the offer dialogs,
// which skip the gate and bring the menu to the tab of the level kind they start (IMenuTabSelector)
// once the loading curtain is up.
//
//   gameService->StartRegularLevel();        // the regular tab's play button
//   gameService->LeaveLevel(true);           // the exit dialog: a life for leaving a regular level
//   gameService->CollectLevelItem();         // after a find that did not complete the level
#include <functional>
#include <memory>

#include "game/economy/ads/ads_condition_service.h"
#include "game/economy/ads/interstitial_service.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/offers/i_rate_us_dialog_opener.h"
#include "game/level/flow/i_lives_dialog_opener.h"
#include "game/level/flow/i_menu_tab_selector.h"
#include "game/level/flow/level_manager.h"
#include "game/level/play/gameplay_collaborators.h"
#include "game/services/rate_us/rate_us_manager.h"
#include "platform/di/deps.h"

namespace game {

class GameService final : public ICollectLevelItem, public std::enable_shared_from_this<GameService> {
 public:
  using Action = std::function<void()>;
  using Inject = platform::di::Deps<InterstitialService, AdsConditionService, GameStateLoader, LevelManager,
                                    ILivesDialogOpener, RateUsManager, LivesService, IMenuTabSelector,
                                    platform::di::Optional<IRateUsDialogOpener>>;

  GameService(std::shared_ptr<InterstitialService> interstitialService,
              std::shared_ptr<AdsConditionService> adsConditionService,
              std::shared_ptr<GameStateLoader> gameStateLoader, std::shared_ptr<LevelManager> levelManager,
              std::shared_ptr<ILivesDialogOpener> livesDialogOpener, std::shared_ptr<RateUsManager> rateUsManager,
              std::shared_ptr<LivesService> livesService, std::shared_ptr<IMenuTabSelector> menuTabSelector,
              std::shared_ptr<IRateUsDialogOpener> rateUsDialogOpener = nullptr);

  void StartRegularLevel(Action onPrepared = {}, Action onStarted = {});
  void StartStuffLevel(Action onPrepared = {}, Action onStarted = {});
  void ContinueRegularLevel();
  void RestartLevel();
  void LeaveLevel(bool withFine);
  void CollectLevelItem() override;

  void StartRegularGame(Action onPrepared = {}, Action onStarted = {});
  void StartStuffGame(Action onPrepared = {}, Action onStarted = {});
  void RestartGame();
  void LeaveGame(bool withFine);
  void ContinueRegularGame();
  void RedirectGameToRegular();
  void RedirectGameToStuff();

 private:
  std::shared_ptr<InterstitialService> _interstitialService;
  std::shared_ptr<AdsConditionService> _adsConditionService;
  std::shared_ptr<GameStateLoader> _gameStateLoader;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<ILivesDialogOpener> _livesDialogOpener;
  std::shared_ptr<RateUsManager> _rateUsManager;
  std::shared_ptr<LivesService> _livesService;
  std::shared_ptr<IMenuTabSelector> _menuTabSelector;
  std::shared_ptr<IRateUsDialogOpener> _rateUsDialogOpener;  // none: the prompt is never shown
};

}  // namespace game
