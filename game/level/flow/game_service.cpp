/*
 * Puts the rules of menus and dialogs in front of LevelManager, in two layers. The outer moves
 * hand their work to the interstitial gate with a placement name and that placement's condition,
 * so it runs when the gate calls back, not necessarily before the outer call returns. The inner
 * moves apply what must come first: a life for a regular start, a life taken for a fined leave, a
 * due rating prompt before continuing. No level state is kept here; it is read from LevelManager
 * at the moment of use.
 */
#include "game/level/flow/game_service.h"

#include "game/core/class_extensions.h"
#include "game/level/play/level_interfaces.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"

namespace game {

// The rating dialog opener alone may be null, so it is taken without the check;
// ContinueRegularGame tests it before use.
GameService::GameService(std::shared_ptr<InterstitialService> interstitialService,
                         std::shared_ptr<AdsConditionService> adsConditionService,
                         std::shared_ptr<GameStateLoader> gameStateLoader, std::shared_ptr<LevelManager> levelManager,
                         std::shared_ptr<ILivesDialogOpener> livesDialogOpener,
                         std::shared_ptr<RateUsManager> rateUsManager,
                         std::shared_ptr<LivesService> livesService,
                         std::shared_ptr<IMenuTabSelector> menuTabSelector,
                         std::shared_ptr<IRateUsDialogOpener> rateUsDialogOpener)
    : _interstitialService(ClassExtensions::ThrowIfNull(interstitialService)),
      _adsConditionService(ClassExtensions::ThrowIfNull(adsConditionService)),
      _gameStateLoader(ClassExtensions::ThrowIfNull(gameStateLoader)),
      _levelManager(ClassExtensions::ThrowIfNull(levelManager)),
      _livesDialogOpener(ClassExtensions::ThrowIfNull(livesDialogOpener)),
      _rateUsManager(ClassExtensions::ThrowIfNull(rateUsManager)),
      _livesService(ClassExtensions::ThrowIfNull(livesService)),
      _menuTabSelector(ClassExtensions::ThrowIfNull(menuTabSelector)),
      _rateUsDialogOpener(std::move(rateUsDialogOpener)) {}

void GameService::StartRegularLevel(Action onPrepared, Action onStarted) {
  _interstitialService->ProvideActionThroughAd(
      "start_level", _adsConditionService->IsStartRegularLevel(),
      platform::BindWeak(weak_from_this(),
                         [onPrepared = std::move(onPrepared), onStarted = std::move(onStarted)](GameService& self) {
                           // The lives test sits in StartRegularGame, behind the gate, so it sees
                           // the lives as they are once the gate calls back, and continuing and
                           // the regular redirect share it.
                           self.StartRegularGame(onPrepared, onStarted);
                         }),
      true, false);
}

void GameService::StartStuffLevel(Action onPrepared, Action onStarted) {
  // A stuff start asks for no life, so the callback is bound to the level manager itself instead
  // of this service.
  _interstitialService->ProvideActionThroughAd(
      "start_level", _adsConditionService->IsStartStuffLevel(),
      platform::BindWeak(_levelManager,
                         [onPrepared = std::move(onPrepared), onStarted = std::move(onStarted)](LevelManager& levels) {
                           levels.StartStuffLevel(onPrepared, onStarted);
                         }),
      true, false);
}

void GameService::ContinueRegularLevel() {
  _interstitialService->ProvideActionThroughAd("continue_level", _adsConditionService->IsContinueRegularLevel(),
                                               platform::BindWeak(weak_from_this(), &GameService::ContinueRegularGame),
                                               true, false);
}

void GameService::RestartLevel() {
  _interstitialService->ProvideActionThroughAd("restart_level", _adsConditionService->IsRestartLevel(),
                                               platform::BindWeak(weak_from_this(), &GameService::RestartGame), true,
                                               false);
}

void GameService::LeaveLevel(bool withFine) {
  _interstitialService->ProvideActionThroughAd(
      "leave_level", _adsConditionService->IsLeaveLevel(),
      platform::BindWeak(weak_from_this(), [withFine](GameService& self) { self.LeaveGame(withFine); }), false, false);
}

void GameService::CollectLevelItem() {
  // The action is empty: no step of the level waits on this placement.
  _interstitialService->ProvideActionThroughAd("collect_level_item", _adsConditionService->IsCollectLevelItem(), {},
                                               false, true);
}

void GameService::StartRegularGame(Action onPrepared, Action onStarted) {
  if (_livesService->IsLivesEmpty()) {
    _livesDialogOpener->OpenLivesDialogNoLives();
    return;
  }
  _levelManager->StartRegularLevel(std::move(onPrepared), std::move(onStarted));
}

void GameService::StartStuffGame(Action onPrepared, Action onStarted) {
  _levelManager->StartStuffLevel(std::move(onPrepared), std::move(onStarted));
}

void GameService::RestartGame() { _levelManager->RestartLevel(); }

void GameService::LeaveGame(bool withFine) {
  const auto& level = _levelManager->CurrentLevel();
  // A leave the manager refuses costs nothing.
  const bool leaves = !_levelManager->IsMoveUnderWay();
  // The life goes before LeaveLevel, while the presenter that decides it still exists; the leave
  // disposes it under the curtain. The presenter must implement IUseLives, so withFine = true with
  // another kind of level, or with no level, takes nothing.
  if (withFine && leaves && level && dynamic_cast<IUseLives*>(&level->Presenter())) {
    _livesService->DecreaseLives("level_leaved");
  }
  _levelManager->LeaveLevel();
}

void GameService::ContinueRegularGame() {
  // A due prompt goes first; the next level starts once it has closed (and is asked again then).
  if (_rateUsDialogOpener && _rateUsManager->IsRateUs()) {
    _rateUsDialogOpener->ShowRateUsDialog(
        platform::BindWeak(weak_from_this(), [](GameService& service) { service.ContinueRegularGame(); }));
    return;
  }
  // With no lives left this opens the lives dialog instead of the next level.
  StartRegularGame();
}

void GameService::RedirectGameToRegular() {
  // The tab switch travels as onPrepared, so it runs under the curtain and only if the start goes
  // ahead; with no lives the dialog opens and the tab stays as it is.
  StartRegularGame(platform::BindWeak(_menuTabSelector, &IMenuTabSelector::SelectRegularTab));
}

void GameService::RedirectGameToStuff() {
  _levelManager->StartStuffLevel(platform::BindWeak(_menuTabSelector, &IMenuTabSelector::SelectStuffTab));
}

}  // namespace game
