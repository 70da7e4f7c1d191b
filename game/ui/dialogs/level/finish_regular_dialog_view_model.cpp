/*
 * Drives a dialog of up to two animated pages after a won level. SubscribeView prepares the star
 * counter one short of its new value. When the view becomes visible, it opens the character page
 * if there is character progress, otherwise the star page; a tap on Blank finishes the first and
 * moves to the second. Both pages build their animation in the one _sequence, so starting a page
 * first kills the previous one. The star page ends by sending a star to the counter and then
 * correcting its text, while the buttons lead to the next level, the menu or an ad.
 */
#include "game/ui/dialogs/level/finish_regular_dialog_view_model.h"

#include "game/level/vfx/play_transform.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "platform/base/format.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

constexpr const char* kStarsKey = "ui.finish_regular_dialog.stars";
constexpr const char* kGetKey = "ui.finish_regular_dialog.get";
constexpr const char* kCharacterGotKey = "ui.finish_regular_dialog.character_got";
constexpr const char* kCharacterProgressKey = "ui.finish_regular_dialog.character_progress";
// The first number and the slash get their own size and colour: 4 of 10 reads "4/10" with a styled
// "4/". The result is then put into the translated star text as its argument.
constexpr const char* kStarsProgressFormat = "<size=80><color=#B86BB2>{0}/</color></size>{1}";

// The cast drops the fraction instead of rounding, so 0.379 gives "37%" and 0.999 still gives
// "99%".
std::string PercentText(float amount) { return platform::Format("{0}%", static_cast<int>(amount * 100.0f)); }

// Switches a page's input on or off. Passing no alpha leaves the current one alone, which lets a
// following fade start from what is on screen.
void SetGroup(platform::gui::CanvasGroup* group, bool enabled, std::optional<float> alpha) {
  if (!group) return;
  group->SetBlocksRaycasts(enabled);
  group->SetInteractable(enabled);
  if (alpha) group->SetAlpha(*alpha);
}

}  // namespace

FinishRegularDialogViewModel::FinishRegularDialogViewModel(
    std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<GameService> gameService,
    std::shared_ptr<StarsProgressionService> starsProgressionService,
    std::shared_ptr<RegularLevelProgressionService> regularLevelProgressionService,
    std::shared_ptr<StarsManager> starsManager, std::shared_ptr<LocalizationSystem> localizationSystem,
    std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<IRewardedPlacement> rewardedPlacement,
    std::shared_ptr<FloatingService> floatingService)
    : RewardedDialogViewModel<FinishRegularDialog>(std::move(viewDialogService), std::move(rewardedPlacement)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _starsProgressionService(std::move(starsProgressionService)),
      _regularLevelProgressionService(std::move(regularLevelProgressionService)),
      _starsManager(std::move(starsManager)),
      _floatingService(std::move(floatingService)),
      _localizationSystem(std::move(localizationSystem)),
      _analyticsService(std::move(analyticsService)) {}

// The sequence is stopped before the base tears down, so no step runs against a half-disposed
// dialog. A repeated kill does no harm, because KillSequence clears the pointer.
void FinishRegularDialogViewModel::Dispose() {
  KillSequence();
  RewardedDialogViewModel::Dispose();
}

// Without localisation the key itself becomes the text.
std::string FinishRegularDialogViewModel::Translate(const char* key) const {
  return _localizationSystem ? _localizationSystem->Translate(key) : std::string(key);
}

void FinishRegularDialogViewModel::SendPopup(const char* reason, ShowResult result) {
  if (_analyticsService) _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, reason, result), true);
}

void FinishRegularDialogViewModel::SubscribeView() {
  RewardedDialogViewModel::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  // Kept because the counter is written twice from the same template: here, and again at the end
  // of the star page.
  _cachedStartString = Translate(kStarsKey);
  auto* stars = _starsProgressionService.get();
  // Remembered for the whole showing, so the first text, the full picture and the final text all
  // agree on whether this win completed the progress.
  _starsCompleted = stars && stars->IsProgressCompleted();
  int32_t current = -1;
  int32_t max = -1;
  if (stars && stars->IsHasProgress()) {
    // One is taken off so the counter starts as it was before the new star, which is added when
    // the star page ends. At 4 of 10 it first reads 3/10. On a completed goal the last values are
    // used instead: 10 of 10 starts as 9/10. The -1 defaults are not shown, since UpdateStars
    // prints the plain count when there is no progress.
    current = (_starsCompleted ? stars->LastCurrentProgress() : stars->CurrentProgress()) - 1;
    max = _starsCompleted ? stars->LastMaxProgress() : stars->MaxProgress();
  }
  UpdateStars(current, max);
  // This 2 is text only; OnRewardGranted passes the placement and no amount, so the label has to
  // match what the stars manager gives for it.
  if (auto* label = view->Parts().TextGetAds) label->SetText(platform::Format(Translate(kGetKey), 2));

  using Model = FinishRegularDialogViewModel;
  _viewConnections += view->OnBlankButtonClicked.Subscribe(Weak(&Model::BlankButtonClickedHandler));
  _viewConnections += view->OnAdButtonClicked.Subscribe(Weak(&Model::AdButtonClickedHandler));
  _viewConnections += view->OnContinueButtonClicked.Subscribe(Weak(&Model::ContinueButtonClickedHandler));
  _viewConnections += view->OnExitButtonClicked.Subscribe(Weak(&Model::ExitButtonClickedHandler));
}

void FinishRegularDialogViewModel::UnSubscribeView() {
  // The page sequence writes into the view's nodes; it must not outlive them.
  KillSequence();
  _viewConnections.Clear();
  RewardedDialogViewModel::UnSubscribeView();
}

// Clearing the pointer as well makes this callable at any time, with or without a running
// sequence.
void FinishRegularDialogViewModel::KillSequence() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
}

// Uses the two numbers only while there is star progress; otherwise it ignores them and shows the
// current count, or 0 without the service.
void FinishRegularDialogViewModel::UpdateStars(int32_t current, int32_t max) {
  auto* view = ModelView();
  if (!view || !view->Parts().TextStars) return;
  std::string argument;
  if (_starsProgressionService && _starsProgressionService->IsHasProgress()) {
    argument = platform::Format(kStarsProgressFormat, current, max);
  } else {
    argument = std::to_string(_starsProgressionService ? _starsProgressionService->CurrentCount() : 0);
  }
  view->Parts().TextStars->SetText(platform::Format(_cachedStartString, argument));
}

void FinishRegularDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  if (!view || !view->IsShowing()) return;
  const auto& parts = view->Parts();
  // Both pages start invisible and without input, and the star and shine at zero size, so every
  // fade and scale below has a known start and nothing remains from an earlier showing.
  SetGroup(parts.CharacterView, false, 0.0f);
  SetGroup(parts.FinishView, false, 0.0f);
  view->EnableButtons(true);
  view->Interactable(true);
  OnRewardedReady();
  if (parts.Blank) parts.Blank->SetInteractable(true);
  if (parts.Shine) parts.Shine->SetLocalScale({0, 0, 0});
  if (parts.Star) parts.Star->SetLocalScale({0, 0, 0});
  // ShowCharacter uses the progression service without testing it, so it may be called only behind
  // this check.
  if (_regularLevelProgressionService && _regularLevelProgressionService->IsHasProgress()) {
    ShowCharacter();
  } else {
    ShowFinish();
  }
}

void FinishRegularDialogViewModel::ShowCharacter() {
  auto* view = ModelView();
  auto& progression = *_regularLevelProgressionService;
  const auto& parts = view->Parts();
  const bool completed = progression.IsProgressCompleted();
  if (parts.TextTitle) parts.TextTitle->SetText(Translate(completed ? kCharacterGotKey : kCharacterProgressKey));
  if (parts.MarkNewCharacter) parts.MarkNewCharacter->SetActive(completed);
  if (parts.StarsEffectButton) parts.StarsEffectButton->SetActive(completed);

  const int index = progression.GetProgressIndex();
  view->SetCharacter(index);
  // The picture fills from the progress before this win to the progress after it: from 0.25 to 0.5
  // the label runs from "25%" to "50%".
  const float start = progression.GetLastProgress01();
  const float end = progression.GetProgress01();
  view->SetCharacterFillAmount(index, start);
  if (parts.Percents) parts.Percents->SetText(PercentText(start));
  // The tap hint is made transparent here and faded in as the last step, after the fill has been
  // seen.
  if (parts.TapContinue) {
    auto color = parts.TapContinue->Color();
    color.a = 0.0f;
    parts.TapContinue->SetColor(color);
  }
  // Input is on at once, while alpha stays at the 0 set earlier, so the first tween can fade the
  // page in.
  SetGroup(parts.CharacterView, true, std::nullopt);

  KillSequence();
  _sequence = platform::tween::Sequence::Create();
  // The steps run one after another. With all parts present the page fades in until 0.33 s, the
  // fill ends at 0.49 s, the pause at 0.65 s and the hint at 0.98 s.
  if (parts.CharacterView) _sequence->Append(platform::tween::FadeTo(*parts.CharacterView, 1.0f, 0.33f));
  // The fill writes through the view, so the step checks the view is still there.
  platform::Ref<FinishRegularDialog> ref(view);
  // The value lives on the heap because the getter and setter share it long after this method has
  // returned.
  auto fill = std::make_shared<float>(start);
  auto fillTween = platform::tween::To([fill] { return *fill; },
                                       [fill, ref, index](float x) {
                                         *fill = x;
                                         auto* v = ref.Get();
                                         if (!v) return;
                                         v->SetCharacterFillAmount(index, x);
                                         if (auto* percents = v->Parts().Percents) percents->SetText(PercentText(x));
                                       },
                                       end, 0.16f);
  fillTween->SetEase(platform::tween::Ease::OutQuart);
  _sequence->Append(fillTween);
  _sequence->AppendInterval(0.16f);
  if (parts.TapContinue) _sequence->Append(platform::tween::FadeTo(*parts.TapContinue, 1.0f, 0.33f));
  _sequence->SetTarget(*view);
}

// Reached either directly or from the character page, so it works from what is currently visible
// and does not assume which page came before.
void FinishRegularDialogViewModel::ShowFinish() {
  auto* view = ModelView();
  if (!view) return;
  const auto& parts = view->Parts();
  KillSequence();
  _sequence = platform::tween::Sequence::Create();
  SetGroup(parts.FinishView, true, std::nullopt);
  // Alpha above zero means the character page was shown. Its input goes off immediately, so it
  // cannot take taps while it fades.
  if (parts.CharacterView && parts.CharacterView->Alpha() > 0.0f) {
    SetGroup(parts.CharacterView, false, std::nullopt);
    _sequence->Append(platform::tween::FadeTo(*parts.CharacterView, 0.0f, 0.16f));
  }
  // The mark is active only when the character was completed; it is shrunk to nothing first so it
  // can grow in with this page.
  if (parts.MarkNewCharacter && parts.MarkNewCharacter->ActiveSelf()) {
    auto& mark = parts.MarkNewCharacter->transform();
    mark.SetLocalScale({0, 0, 0});
    _sequence->Join(platform::tween::ScaleTo(mark, 1.0f, 0.33f));
  }
  if (_starsCompleted) view->SetToFull();
  if (parts.FinishView) _sequence->Join(platform::tween::FadeTo(*parts.FinishView, 1.0f, 0.33f));
  _sequence->AppendInterval(0.16f);
  if (parts.Star) _sequence->Join(platform::tween::ScaleTo(*parts.Star, 1.0f, 0.33f));
  if (parts.Shine) {
    _sequence->Join(platform::tween::ScaleTo(*parts.Shine, 1.0f, 0.45f)->SetEase(platform::tween::Ease::OutBounce));
  }
  // The view and both star nodes are looked up when the callback runs, as they may have gone since
  // the sequence was built. If one is missing, only the flight is skipped and the counter is still
  // updated.
  _sequence->AppendCallback(Weak([](FinishRegularDialogViewModel& m) {
    auto* view = m.ModelView();
    if (!m._floatingService || !view || !view->Parts().Star || !view->Parts().SmallStar) return;
    m._floatingService->PlayStar(PlayTransform::WorldPosition(*view->Parts().Star),
                                 PlayTransform::WorldPosition(*view->Parts().SmallStar), nullptr);
  }));
  // Holds the counter back for a moment so its text changes after the star has set off.
  _sequence->AppendInterval(0.33f);
  // Writes the full values that SubscribeView had reduced by one, so 3/10 becomes 4/10, or 9/10
  // becomes 10/10 on a completed goal.
  _sequence->AppendCallback(Weak([](FinishRegularDialogViewModel& m) {
    if (!m._starsProgressionService) return;
    auto& stars = *m._starsProgressionService;
    if (m._starsCompleted) {
      m.UpdateStars(stars.LastCurrentProgress(), stars.LastMaxProgress());
    } else {
      m.UpdateStars(stars.CurrentProgress(), stars.MaxProgress());
    }
  }));
  _sequence->SetTarget(*view);
}

void FinishRegularDialogViewModel::BlankButtonClickedHandler() {
  auto* view = ModelView();
  if (!view) return;
  // One tap is enough to turn the page; OnViewShowingChanged enables Blank again for the next
  // showing.
  if (auto* blank = view->Parts().Blank) blank->SetInteractable(false);
  // Completing runs the fill's setter with its end value, so the picture and the percents jump there.
  if (_sequence) _sequence->Complete(false);
  KillSequence();
  ShowFinish();
}

void FinishRegularDialogViewModel::OnRewardedReady() {
  if (auto* view = ModelView()) view->SetAdReady(RewardedPlacement().IsReady());
}

void FinishRegularDialogViewModel::AdButtonClickedHandler() {
  // The lock stops a second reward, and readiness is checked at the click because it may have
  // changed since the button was last updated. Nothing is reported unless an ad is really
  // requested.
  if (IsRewardLocked() || !RewardedPlacement().IsReady()) return;
  SendPopup("user", ShowResult::Clicked);
  ShowRewarded(kRewardPlacement);
}

void FinishRegularDialogViewModel::OnRewardGranted() {
  // The stars are credited before the level is left, so whatever runs on leaving meets the new
  // total.
  if (_starsManager) _starsManager->IncreaseStars(kRewardPlacement, true);
  _gameService->LeaveLevel(false);
}

void FinishRegularDialogViewModel::ContinueButtonClickedHandler() {
  // Guards this object's lifetime, as disposal at the end of the handler may release the last
  // other reference.
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  SendPopup("user", ShowResult::Clicked);
  _gameService->ContinueRegularLevel();
  HideViewAndDispose(nullptr);
}

// Differs from continue in two ways: the popup is reported as closed, not clicked, and the level
// is left instead of followed by the next.
void FinishRegularDialogViewModel::ExitButtonClickedHandler() {
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  SendPopup("user", ShowResult::Closed);
  _gameService->LeaveLevel(false);
  HideViewAndDispose(nullptr);
}

}  // namespace game
