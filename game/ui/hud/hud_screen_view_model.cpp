/*
 * Ties the menu HUD's view to the services behind it. SubscribeView connects to the service events
 * and, for the refill timer, the stars and the lives state, also runs the handler once, since the
 * event alone would leave the view out of date until the next change. Those handlers receive no
 * data: they read the services again and write the result to the view. The view is fetched through
 * ModelView each time, and an update is skipped when the view or the child it needs is missing.
 */
#include "game/ui/hud/hud_screen_view_model.h"

#include "game/ui/menu/open_window_analytic_event.h"
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"

namespace game {

HUDScreenViewModel::HUDScreenViewModel(std::shared_ptr<ViewScreenService> viewScreenService,
                                       std::shared_ptr<MenuScreenTabsService> menuScreenTabsService,
                                       std::shared_ptr<UXService> uxService, std::shared_ptr<LivesManager> livesManager,
                                       std::shared_ptr<LivesService> livesService,
                                       std::shared_ptr<StarsProgressionService> starsProgressionService,
                                       std::shared_ptr<TickableService> tickableService,
                                       std::shared_ptr<GameManager> gameManager,
                                       std::shared_ptr<IAnalyticsService> analyticsService)
    : ViewModelScreen<HUDCanvas>(std::move(viewScreenService)),
      _menuScreenTabsService(ClassExtensions::ThrowIfNull(menuScreenTabsService)),
      _uxService(ClassExtensions::ThrowIfNull(uxService)),
      _livesManager(ClassExtensions::ThrowIfNull(livesManager)),
      _livesService(ClassExtensions::ThrowIfNull(livesService)),
      _starsProgressionService(ClassExtensions::ThrowIfNull(starsProgressionService)),
      _tickableService(ClassExtensions::ThrowIfNull(tickableService)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

// Calls the override below with false, so the view stays hidden until a game-state change finds
// IsMenu true.
void HUDScreenViewModel::Initialize() { EnableView(false); }

void HUDScreenViewModel::EnableView(bool trigger) {
  ViewModelScreen<HUDCanvas>::EnableView(trigger);
  // The HUD draws above the menu screen, which its container may have made after it.
  if (trigger && ModelView()) ModelView()->transform().SetAsLastSibling();
}

void HUDScreenViewModel::SubscribeView() {
  ViewModelScreen<HUDCanvas>::SubscribeView();
  HUDCanvas* view = ModelView();
  if (!view) return;
  // This event and the tab event get no first call here: the HUD's visibility and the lives
  // indicator's stay as they are until the next change.
  _gameStateChanged = _gameManager->OnGameStateChanged.Subscribe(Weak(&HUDScreenViewModel::OnGameStateChanged));
  _tabChanged = _menuScreenTabsService->OnTabChanged.Subscribe(Weak(&HUDScreenViewModel::OnTabChanged));
  _secondsTick = _tickableService->OnSecondsTick.Subscribe(Weak(&HUDScreenViewModel::OnSecondsTick));
  OnSecondsTick();
  _starsChanged = _starsProgressionService->OnChanged.Subscribe(Weak(&HUDScreenViewModel::OnStarsChanged));
  OnStarsChanged();
  if (auto* settings = view->SettingsButton()) {
    _settingsClicked = settings->OnButtonClicked.Subscribe(Weak(&HUDScreenViewModel::OnSettingsClicked));
  }
  if (auto* lives = view->Lives()) {
    _livesClicked = lives->OnLivesButtonClicked.Subscribe(Weak(&HUDScreenViewModel::OnLivesClicked));
    // The view keeps the callback below, so it holds the service weakly: a shared pointer would
    // let the view prolong the service's life. Once the service is gone the count reads 0.
    std::weak_ptr<LivesService> livesService = _livesService;
    // Has to come before the OnLivesStateChanged call below, which makes the view print the count:
    // on a new view with neither callback nor maximum set, it would print 0.
    lives->SetData(
        [livesService] {
          auto service = livesService.lock();
          return service ? service->LivesCount() : 0;
        },
        _livesService->MaxLives());
  }
  _livesStateChanged = _livesManager->OnLivesStateChanged.Subscribe(Weak(&HUDScreenViewModel::OnLivesStateChanged));
  OnLivesStateChanged();
}

// The lives-state connection is not dropped here. It lasts until OnViewDisposed, so the heart,
// count and plus still follow the lives after the other updates have stopped.
void HUDScreenViewModel::UnSubscribeView() {
  _gameStateChanged.Disconnect();
  _tabChanged.Disconnect();
  _secondsTick.Disconnect();
  _starsChanged.Disconnect();
  _settingsClicked.Disconnect();
  _livesClicked.Disconnect();
  ViewModelScreen<HUDCanvas>::UnSubscribeView();
}

void HUDScreenViewModel::OnViewDisposed() {
  _livesStateChanged.Disconnect();
  ViewModelScreen<HUDCanvas>::OnViewDisposed();
}

void HUDScreenViewModel::OnGameStateChanged() { EnableView(_gameManager->IsMenu()); }

void HUDScreenViewModel::OnTabChanged(Tab& tab) {
  HUDCanvas* view = ModelView();
  if (!view || !view->Lives()) return;
  // The cast gives null for a view model of another type, so the indicator is hidden on the stuff
  // tab and returns with the next change to a different one.
  const bool stuff = std::dynamic_pointer_cast<StuffTabViewModel>(tab.ViewModel()) != nullptr;
  view->Lives()->gameObject().SetActive(!stuff);
}

void HUDScreenViewModel::OnSecondsTick() {
  HUDCanvas* view = ModelView();
  if (view && view->Lives()) view->Lives()->SetTimerText(_livesManager->GetRemainingTime());
}

void HUDScreenViewModel::OnStarsChanged() {
  HUDCanvas* view = ModelView();
  if (view && view->StarsCount()) view->StarsCount()->SetText(platform::Format("{0}", _starsProgressionService->CurrentCount()));
}

void HUDScreenViewModel::OnLivesStateChanged() {
  HUDCanvas* view = ModelView();
  if (!view || !view->Lives()) return;
  // Tested first so that infinite lives win over a full count: with 5 of 5 lives and infinite
  // lives running, the infinity heart shows, not the full state.
  if (_livesService->IsInfiniteLives()) {
    view->Lives()->SetStateToInfinity();
  } else if (_livesService->IsLivesFull()) {
    view->Lives()->SetStateToFull();
  } else {
    view->Lives()->SetStateToNotFull();
  }
}

void HUDScreenViewModel::OnSettingsClicked() {
  _analyticsService->SendEvent(std::make_shared<OpenWindowAnalyticEvent>("settings_dialog", OpenWindowAnalyticEvent::kReasonUser), true);
  _uxService->OpenSettingDialog();
}

void HUDScreenViewModel::OnLivesClicked() {
  _analyticsService->SendEvent(std::make_shared<OpenWindowAnalyticEvent>("lives_dialog", OpenWindowAnalyticEvent::kReasonUser), true);
  _uxService->OpenLivesDialog();
}

}  // namespace game
