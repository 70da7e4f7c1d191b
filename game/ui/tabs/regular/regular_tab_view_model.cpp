/*
 * Keeps the main tab's level label, character panel and polaroid in step with the services behind
 * them. The polaroid is drawn in two ways: RefreshPolaroidInstant copies the stars service's
 * present state, while RefreshPolaroidAnimated plays the way from the last drawn count to the
 * present one. Both rely on starsInPaloroid, the count last accounted for, which must not be
 * overwritten before a plan is made from it. While a sequence runs, _isAnimating holds back
 * instant redraws caused by star changes, and EndAnimation lifts both that flag and the input
 * block.
 */
#include "game/ui/tabs/regular/regular_tab_view_model.h"

#include "game/core/utils/engine/rect_transform_extensions.h"
#include "game/level/vfx/play_transform.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/base/format.h"
#include "platform/gui/rect_transform.h"
#include "platform/tween/tweens.h"

namespace game {

// The first twelve services pass through ThrowIfNull; the last three may be null and are tested at
// each use. The star ranges are copied, so plans do not depend on the settings object afterwards.
RegularTabViewModel::RegularTabViewModel(std::shared_ptr<MenuScreenTabsService> menuScreenTabsService,
                                         std::shared_ptr<GameManager> gameManager,
                                         std::shared_ptr<GameService> gameService,
                                         std::shared_ptr<LevelManager> levelManager,
                                         std::shared_ptr<RegularLevelProgressionService> regularLevelProgressionService,
                                         std::shared_ptr<StarsProgressionService> starsProgressionService,
                                         std::shared_ptr<SettingsCatalogue> settingsCatalogue,
                                         std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                         std::shared_ptr<LocalizationSystem> localizationSystem,
                                         std::shared_ptr<BlockingService> blockingService,
                                         std::shared_ptr<IDelayedCallService> delayedCallService,
                                         std::shared_ptr<ViewModelService> viewModelService,
                                         std::shared_ptr<RegularTabWidgetsService> regularTabWidgetsService,
                                         std::shared_ptr<OfferManager> offerManager,
                                         std::shared_ptr<HiddenStuffOfferService> hiddenStuffOfferService)
    : _menuScreenTabsService(ClassExtensions::ThrowIfNull(menuScreenTabsService)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _levelManager(ClassExtensions::ThrowIfNull(levelManager)),
      _regularLevelProgressionService(
          ClassExtensions::ThrowIfNull(regularLevelProgressionService)),
      _starsProgressionService(ClassExtensions::ThrowIfNull(starsProgressionService)),
      _starRanges(ClassExtensions::ThrowIfNull(settingsCatalogue)
                      ->Get<ProgressionManagerSettings>()
                      ->StarsProgression.Progresses),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)),
      _blockingService(ClassExtensions::ThrowIfNull(blockingService)),
      _delayedCallService(ClassExtensions::ThrowIfNull(delayedCallService)),
      _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _regularTabWidgetsService(std::move(regularTabWidgetsService)),
      _offerManager(std::move(offerManager)),
      _hiddenStuffOfferService(std::move(hiddenStuffOfferService)) {}

void RegularTabViewModel::SubscribeView() {
  ViewModelTab<UIRegularTab>::SubscribeView();
  UIRegularTab* view = ModelView();
  if (!view) return;
  _startClicked = view->OnStartButtonClicked.Subscribe(Weak(&RegularTabViewModel::OnStartButtonClicked));
  _levelLeaved = _levelManager->OnLeaved.Subscribe(Weak(&RegularTabViewModel::OnLevelLeaved));
  _levelNumberChanged = _gamePlayDataService->GameFastData()->LevelNumber()->OnChanged.Subscribe(
      Weak(&RegularTabViewModel::UpdateLevelText));
  // Fills the label at once, without waiting for the level number to change.
  UpdateLevelText();
}

void RegularTabViewModel::UnSubscribeView() {
  _startClicked.Disconnect();
  _levelLeaved.Disconnect();
  _levelNumberChanged.Disconnect();
  ViewModelTab<UIRegularTab>::UnSubscribeView();
}

void RegularTabViewModel::OnViewCreated() {
  if (auto* progression = ModelView() ? ModelView()->Progression() : nullptr) progression->Enable(false);
  // Without progress at this moment no subscription is made, but OnLevelLeaved still calls
  // OnProgressionChanged directly.
  if (_regularLevelProgressionService->IsHasProgress()) {
    _progressionChanged = _regularLevelProgressionService->OnChanged.Subscribe(
        Weak(&RegularTabViewModel::OnProgressionChanged));
  }
  // The panel was switched off above and appears after this delay; TryShowProgression checks the
  // panel and the progress again because either may have changed in the meantime.
  _delayedCallService->DelayedCallAsync(kShowProgressionDelay, Weak(&RegularTabViewModel::TryShowProgression));
  _starsChanged = _starsProgressionService->OnChanged.Subscribe(Weak(&RegularTabViewModel::OnStarsChanged));
  // Also sets the baseline in starsInPaloroid. Without it the first return from a level would be
  // compared with 0 and would animate stars the player already had.
  RefreshPolaroidInstant();
  if (_regularTabWidgetsService && ModelView()) {
    _regularTabWidgetsService->Initialize(ModelView()->OfferContent());
    _regularTabWidgetsService->InitializeOffers();
  }
}

void RegularTabViewModel::TryShowOfferInMenu() {
  if (_offerManager) _offerManager->TryShowOfferInMenu();
}

// The menu offers get their turn only when the hidden-stuff service is absent or returns false, so
// one call does not start both.
void RegularTabViewModel::TryShowOffersAfterPicture() {
  if (_hiddenStuffOfferService && _hiddenStuffOfferService->TryShowOfferInMenu()) return;
  TryShowOfferInMenu();
}

void RegularTabViewModel::OnViewDisposed() {
  _starsChanged.Disconnect();
  _progressionChanged.Disconnect();
  ViewModelTab<UIRegularTab>::OnViewDisposed();
}

void RegularTabViewModel::OnStartButtonClicked() { _gameService->StartRegularLevel(); }

// Commit comes before the redraws, so the panel is read from the committed progress. The polaroid
// comes last and compares the present star count with the one drawn before the level.
void RegularTabViewModel::OnLevelLeaved() {
  _regularLevelProgressionService->Commit();
  UpdateLevelText();
  OnProgressionChanged();
  RefreshPolaroidAnimated();
}

void RegularTabViewModel::UpdateLevelText() {
  UIRegularTab* view = ModelView();
  if (!view || !view->LvlText()) return;
  const int32_t level = _gamePlayDataService->GameFastData()->LevelNumber()->GetData();
  view->LvlText()->SetText(platform::Format(_localizationSystem->Translate(kPlayLevelKey), level));
}

void RegularTabViewModel::RefreshProgression() {
  UIRegularProgression* panel = ModelView() ? ModelView()->Progression() : nullptr;
  if (!panel) return;
  const int index = _regularLevelProgressionService->GetProgressIndex();
  const float progress = _regularLevelProgressionService->GetProgress01();
  panel->SetCharacter(index);
  panel->SetCharacterFillAmount(index, progress);
  // The cast cuts the fraction off: 0.456 gives "45%" and 0.999 gives "99%", so "100%" appears
  // only when the progress is full.
  panel->SetText(platform::Format("{0}%", static_cast<int>(progress * 100.0f)));
}

void RegularTabViewModel::TryShowProgression() {
  UIRegularProgression* panel = ModelView() ? ModelView()->Progression() : nullptr;
  if (!panel || !_regularLevelProgressionService->IsHasProgress()) return;
  // The values are set before Show, so the panel does not come in with an old character or
  // percentage.
  RefreshProgression();
  panel->Show(nullptr);
}

// Three cases: no progress switches the panel off, a panel already showing is only redrawn, and a
// hidden one is filled and shown.
void RegularTabViewModel::OnProgressionChanged() {
  UIRegularProgression* panel = ModelView() ? ModelView()->Progression() : nullptr;
  if (!panel) return;
  if (!_regularLevelProgressionService->IsHasProgress()) {
    panel->Enable(false);
  } else if (panel->IsShowing()) {
    RefreshProgression();
  } else {
    TryShowProgression();
  }
}

void RegularTabViewModel::OnStarsChanged() {
  // During a level the change waits for the return, which animates it.
  if (_gameManager->IsMenu() && !_isAnimating) RefreshPolaroidInstant();
}

void RegularTabViewModel::RefreshPolaroidInstant() {
  // Stored before the null check, so the count stays current even when there is no polaroid to
  // draw on.
  starsInPaloroid = _starsProgressionService->CurrentCount();
  UIPolaroid* polaroid = ModelView() ? ModelView()->Polaroid() : nullptr;
  if (!polaroid) return;
  polaroid->SetSprite(_starsProgressionService->GetCurrentImage());
  polaroid->SetBarText(_starsProgressionService->GetCurrentProgress());
  polaroid->SetFillAmount(_starsProgressionService->GetCurrentFillAmount());
  polaroid->SetInDevelop(!_starsProgressionService->IsHasProgress());
}

// Takes a fractional count from the tween. With curr 4.6 and max 5 the fill is 0.92 while the text
// still reads "4/5"; it turns to "5/5" only when the value reaches 5. A max of 0 or less is
// refused, which also avoids a division by zero.
void RegularTabViewModel::UpdateBar(float curr, int32_t max) {
  UIPolaroid* polaroid = ModelView() ? ModelView()->Polaroid() : nullptr;
  if (!polaroid || max <= 0) return;
  polaroid->SetFillAmount(curr / static_cast<float>(max));
  polaroid->SetBarText(platform::Format("{0}/{1}", static_cast<int>(curr), max));
}

// Does nothing when the tabs service is gone, the rooms tab is missing or already current, or its
// button is not INotifiable.
void RegularTabViewModel::NotifyStuffTab() {
  auto tabs = _menuScreenTabsService.lock();
  if (!tabs) return;
  auto* stuff = tabs->GetTab<StuffTab>();
  if (!stuff || stuff == tabs->CurrentTab()) return;
  if (auto* notifiable = dynamic_cast<INotifiable*>(stuff->Button())) notifiable->Notify();
}

platform::Vector3 RegularTabViewModel::StuffTabButtonPosition(platform::Vector3 fallback) const {
  auto tabs = _menuScreenTabsService.lock();
  auto* stuff = tabs ? tabs->GetTab<StuffTab>() : nullptr;
  auto* button = stuff ? dynamic_cast<platform::scene::Component*>(stuff->Button()) : nullptr;
  return button ? PlayTransform::WorldPosition(button->transform()) : fallback;
}

void RegularTabViewModel::HideSplash(platform::Vector3 from) {
  // The start point doubles as the fallback target, so without a tab button the splash is given
  // the same point for both ends.
  if (auto splash = _splash.lock()) splash->DoHide(from, StuffTabButtonPosition(from));
}

void RegularTabViewModel::EndAnimation() {
  _isAnimating = false;
  // The exchange empties _splash before Dispose runs, so Splash() already returns null during
  // disposal and a second call finds nothing to dispose.
  if (auto splash = std::exchange(_splash, {}).lock()) splash->Dispose();
  _blockingService->UnBlockUI();
}

void RegularTabViewModel::RefreshPolaroidAnimated() {
  // The plan must be made before starsInPaloroid is overwritten below; afterwards both counts
  // would be equal and the new stars would go unseen.
  const PolaroidPlan plan = PlanPolaroidAnimation(_starRanges, starsInPaloroid,
                                                  _starsProgressionService->CurrentCount());
  UIPolaroid* polaroid = ModelView() ? ModelView()->Polaroid() : nullptr;
  if (plan.kind == PolaroidPlan::Kind::NoNewStar) {
    TryShowOfferInMenu();
    return;
  }
  // Recorded even if no animation follows, so the next return counts only the stars gained since
  // this one.
  starsInPaloroid = _starsProgressionService->CurrentCount();
  if (!polaroid || plan.kind == PolaroidPlan::Kind::InDevelop) {
    if (!polaroid) RefreshPolaroidInstant();
    return;
  }
  // Blocking starts only after the early returns. From here on each path reaches the OnKill at the
  // end, whose EndAnimation makes the matching UnBlockUI call.
  _blockingService->BlockUI();
  _isAnimating = true;
  // Uses the plan's picture, not the service's current one: after a completion the service has
  // already moved on, while the bar still has to fill the old picture.
  polaroid->SetSprite(plan.image);
  polaroid->SetInDevelop(false);
  UpdateBar(static_cast<float>(plan.from), plan.max);

  auto sequence = platform::tween::Sequence::Create();
  // Runs at the start of the sequence, before the bar moves. The Ref is tested because the
  // polaroid may be gone by then.
  sequence->AppendCallback([ref = platform::Ref<UIPolaroid>(polaroid)] {
    if (ref) ref->PlayEnd();
  });
  // The tween's getter, setter and update callback share this value and run after this method has
  // returned, so it lives on the heap instead of in a local.
  auto bar = std::make_shared<float>(static_cast<float>(plan.from));
  const int32_t max = plan.max;
  auto barTween = platform::tween::To([bar] { return *bar; }, [bar](float v) { *bar = v; }, static_cast<float>(plan.to),
                                      kBarSeconds);
  barTween->OnUpdate(Weak([bar, max](RegularTabViewModel& m) { m.UpdateBar(*bar, max); }));
  sequence->Append(barTween).AppendInterval(0.33f);
  if (plan.kind == PolaroidPlan::Kind::Completed) {
    std::shared_ptr<SplashDialogViewModel> splash;
    if (auto models = _viewModelService.lock()) splash = models->GetOrCreateIfNotExist<SplashDialogViewModel>();
    _splash = splash;
    // Measured while the sequence is being built, and replaced below by the picture's own position
    // if the splash can be shown. The callback that hides the splash captures the final value by
    // copy.
    platform::Vector3 from = PlayTransform::WorldPosition(polaroid->transform());
    sequence->Append(polaroid->DoStuffScale()).AppendInterval(0.66f);
    platform::gui::Image* picture = polaroid->Image();
    auto* pictureRect = picture ? picture->gameObject().GetComponent<platform::gui::RectTransform>() : nullptr;
    if (splash && pictureRect) {
      // The splash exists from now on but must stay hidden until its step comes, after the bar,
      // the bounce and their pauses.
      splash->EnableView(false);
      from = PlayTransform::WorldPosition(picture->transform());
      const float width = RectTransformExtensions::GetImageWidth(*pictureRect);
      const float height = RectTransformExtensions::GetImageHeight(*pictureRect);
      sequence->Append(splash->DoShow(*picture, width, height, from.x, from.y)).AppendInterval(0.66f);
    }
    // The badge and the splash's flight start together; the pause after them delays the change of
    // picture.
    sequence->AppendCallback(Weak([from](RegularTabViewModel& m) {
      m.NotifyStuffTab();
      m.HideSplash(from);
    }));
    sequence->AppendInterval(0.66f);
    // The filled picture gives way to the service's current state, and only then are offers tried.
    sequence->AppendCallback(Weak([](RegularTabViewModel& m) {
      m.RefreshPolaroidInstant();
      m.TryShowOffersAfterPicture();
    }));
    sequence->AppendInterval(0.66f);
    sequence->Append(polaroid->HideShine()).AppendInterval(1.0f);
  } else {
    // Replaces the tweened bar with the service's exact state, which also takes in stars that
    // arrived while OnStarsChanged was held back.
    sequence->AppendCallback(Weak(&RegularTabViewModel::RefreshPolaroidInstant));
    sequence->AppendCallback(Weak(&RegularTabViewModel::TryShowOfferInMenu));
  }
  // OnKill runs however the sequence ends, also when the polaroid goes first: the interface never stays blocked.
  sequence->SetTarget(*polaroid).OnKill(Weak(&RegularTabViewModel::EndAnimation));
}

}  // namespace game
