/*
 * Drives a four-step tutorial over a level by switching the level's input, timer and HUD on and
 * off around each hint. Initialize makes the view and registers the steps, and Start runs the
 * first. Each step's start handler shows a hint, the view's callback marks the step ready, the
 * step's trigger runs the completion handler, and once the hint has hidden the sequence moves on.
 * The last step and leaving the level both end in Dispose.
 */
#include "game/level/tutorial/regular_tutorial_presenter.h"

#include <vector>

#include "game/core/class_extensions.h"
#include "game/level/camera/camera_pinch_logic.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/items/selectable_item.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_timer.h"
#include "platform/app/log.h"

namespace game {

RegularTutorialPresenter::RegularTutorialPresenter(std::shared_ptr<CreateManager> createManager,
                                                   std::shared_ptr<LevelManager> levelManager,
                                                   std::shared_ptr<IRegularTutorialViewFactory> viewFactory,
                                                   std::shared_ptr<GameManager> gameManager,
                                                   std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                                   std::shared_ptr<ITutorialHud> hud)
    : _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _levelManager(ClassExtensions::ThrowIfNull(levelManager)),
      _viewFactory(ClassExtensions::ThrowIfNull(viewFactory)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _hud(std::move(hud)) {}

RegularTutorialPresenter::~RegularTutorialPresenter() {
  // Covers a presenter released without Dispose, so its steps drop their triggers even then.
  // Dispose itself cannot run here: shared_from_this throws once the last owner has gone.
  if (_sequence) _sequence->Clear();
}

template <typename F>
auto RegularTutorialPresenter::Weak(F f) {
  // Holding self keeps the presenter alive while f runs, even if f makes its owner let go.
  // weak_from_this is empty inside the constructor, so callbacks are made from Initialize on.
  return [weak = weak_from_this(), f](auto&&... args) {
    auto self = weak.lock();
    if (self && !self->_isDisposed) f(*self, args...);
  };
}

// The lock ends on return, so the pointer does not keep the level alive; callers ask for it again
// in each callback and test it for null.
LevelRegularPresenter* RegularTutorialPresenter::Level() const { return _level.lock().get(); }

void RegularTutorialPresenter::Initialize(const std::shared_ptr<LevelRegularPresenter>& level) {
  ClassExtensions::ThrowIfNull(level);
  _level = level;
  const std::vector<platform::Ref<SelectableItem>> items = level->ViewModel().GetItems();
  // Twelve items give 12 <= 12 and stop here, thirteen pass. This return and the next leave
  // _sequence null, which is how Start knows there is nothing to run.
  if (items.size() <= static_cast<size_t>(kTutorialItemIndex) || !items[kTutorialItemIndex]) {
    platform::Log::Warning("[RegularTutorialPresenter] The picture holds " + std::to_string(items.size()) +
                           " items, the tutorial needs item " + std::to_string(kTutorialItemIndex) +
                           ": no tutorial");
    return;
  }
  _item = items[kTutorialItemIndex];
  _view = _viewFactory->Create();
  if (!_view) {
    platform::Log::Warning("[RegularTutorialPresenter] No game screen for the tutorial view: no tutorial");
    return;
  }
  _view->DisableAll();
  RestoreGame();
  // Made only once the view exists, so a non-null _sequence means a non-null _view, and the step
  // handlers use the view without a test.
  _sequence = _createManager->Instantiate<TutorialSequence>();
  RegisterSteps(*level, *_item.Get());
}

void RegularTutorialPresenter::RegisterSteps(LevelRegularPresenter& level, SelectableItem& item) {
  _sequence->Registrate(std::make_shared<LevelItemCollectedTutorial>(
      item, Weak([](RegularTutorialPresenter& p, StepTutorial& s) { p.StartFirstStep(s); }),
      Weak([](RegularTutorialPresenter& p, StepTutorial&) { p.CompleteFirstStep(); })));
  _sequence->Registrate(std::make_shared<ZoomTutorial>(
      level.Camera().PinchLogic(), Weak([](RegularTutorialPresenter& p, StepTutorial& s) { p.StartSecondStep(s); }),
      Weak([](RegularTutorialPresenter& p, StepTutorial&) { p.CompleteSecondStep(); })));
  _sequence->Registrate(
      std::make_shared<TapTutorial>(Weak([](RegularTutorialPresenter& p, StepTutorial& s) { p.StartThirdStep(s); }),
                                    Weak([](RegularTutorialPresenter& p, StepTutorial&) { p.CompleteThirdStep(); })));
  _sequence->Registrate(
      std::make_shared<TapTutorial>(Weak([](RegularTutorialPresenter& p, StepTutorial& s) { p.StartFourthStep(s); }),
                                    Weak([](RegularTutorialPresenter& p, StepTutorial&) { p.CompleteFourthStep(); })));
}

void RegularTutorialPresenter::Start() {
  if (!_sequence) {
    // Nothing to teach on this picture: the level runs as any other.
    Dispose();
    return;
  }
  _startLeaving = _levelManager->OnStartLeaving.Subscribe(
      Weak([](RegularTutorialPresenter& p) { p.StartLeavingHandler(); }));
  _sequence->Execute();
}

void RegularTutorialPresenter::RestoreGame() {
  if (_hud) {
    _hud->BlockBoosters(false);
    _hud->EnableTimerPulse(false);
    _hud->EnableAddTimePulse(false);
  }
}

void RegularTutorialPresenter::StartFirstStep(StepTutorial& step) {
  LevelRegularPresenter* level = Level();
  SelectableItem* item = _item.Get();
  if (!level || !item) return;
  // All items go off first and the marked one back on after; the other way round it would be
  // switched off too.
  level->ViewModel().EnableItems(false);
  item->Enable(true);
  level->LevelSelection().EnableSelection(true);
  level->LevelSelection().EnableSelectionBlock(false);
  level->Camera().EnableDrag(false);
  level->Camera().EnablePinch(false);
  level->Timer().SetIsCanPenalty(false);
  if (_hud) _hud->BlockBoosters(true);
  platform::Vector3 target = item->transform().Position();
  target.y += kCatHintOffsetY;
  auto* raw = &step;
  // A callback arriving after the sequence has moved on finds another current step and does
  // nothing. Ready completes the step on the spot if the item was already collected, so
  // CompleteFirstStep can run inside this callback.
  _view->StartFirstStep(target, Weak([raw](RegularTutorialPresenter& p) {
    if (p._sequence && p._sequence->Current() == raw) raw->Ready();
  }));
}

void RegularTutorialPresenter::CompleteFirstStep() {
  if (LevelRegularPresenter* level = Level()) {
    level->LevelSelection().EnableSelection(false);
    level->LevelSelection().EnableSelectionBlock(false);
  }
  _view->CompleteFirstStep(Weak([](RegularTutorialPresenter& p) { p.MoveNext(); }));
}

void RegularTutorialPresenter::StartSecondStep(StepTutorial& step) {
  auto* raw = &step;
  _view->StartSecondStep(Weak([raw](RegularTutorialPresenter& p) {
    LevelRegularPresenter* level = p.Level();
    if (!level || !p._sequence || p._sequence->Current() != raw) return;
    level->LevelSelection().EnableSelection(true);
    level->LevelSelection().EnableSelectionBlock(true);
    // Ready comes before the pinch is allowed, so the player's first zoom already counts. Pinch
    // then stays on through the later steps, while drag stays off until the fourth is complete.
    raw->Ready();
    level->Camera().EnableDrag(false);
    level->Camera().EnablePinch(true);
  }));
}

void RegularTutorialPresenter::CompleteSecondStep() {
  // Undoes the first step's EnableItems(false); the boosters stay blocked until the fourth step
  // starts.
  if (LevelRegularPresenter* level = Level()) level->ViewModel().EnableItems(true);
  _view->CompleteSecondStep(Weak([](RegularTutorialPresenter& p) { p.MoveNext(); }));
}

void RegularTutorialPresenter::StartThirdStep(StepTutorial& step) {
  auto* raw = &step;
  _view->StartThirdStep(Weak([raw](RegularTutorialPresenter& p) {
    if (!p._sequence || p._sequence->Current() != raw) return;
    raw->Ready();
    if (p._hud) p._hud->EnableTimerPulse(true);
  }));
}

void RegularTutorialPresenter::CompleteThirdStep() {
  if (_hud) _hud->EnableTimerPulse(false);
  _view->CompleteThirdStep(Weak([](RegularTutorialPresenter& p) { p.MoveNext(); }));
}

void RegularTutorialPresenter::StartFourthStep(StepTutorial& step) {
  if (_hud) _hud->BlockBoosters(false);
  auto* raw = &step;
  _view->StartFourthStep(_hud ? _hud->AddTimeBooster() : nullptr, Weak([raw](RegularTutorialPresenter& p) {
    if (!p._sequence || p._sequence->Current() != raw) return;
    raw->Ready();
    if (p._hud) p._hud->EnableAddTimePulse(true);
  }));
}

void RegularTutorialPresenter::CompleteFourthStep() {
  if (_hud) _hud->EnableAddTimePulse(false);
  if (_gameManager->CurrentGameState() != GameState::Gameplay) _gameManager->ChangeState(GameState::Gameplay);
  if (LevelRegularPresenter* level = Level()) {
    // Gives back the last of what the first step took away; items and boosters were returned
    // earlier.
    level->Camera().EnableDrag(true);
    level->Camera().EnablePinch(true);
    level->Timer().SetIsCanPenalty(true);
  }
  _view->CompleteFourthStep(Weak([](RegularTutorialPresenter& p) {
    p._view->Close();
    p.Complete();
  }));
}

void RegularTutorialPresenter::MoveNext() {
  if (_sequence) _sequence->Next();
}

void RegularTutorialPresenter::StartLeavingHandler() {
  bool anyCompleted = false;
  if (_sequence) {
    // IsCompleted is set before a hint hides, so leaving while the first hint is closing already
    // counts. Leaving in step 3 finds steps 1 and 2 completed and stores the tutorial as done.
    for (const auto& step : _sequence->Registers()) anyCompleted = anyCompleted || step->IsCompleted();
  }
  if (!_gamePlayDataService->GameFastData()->IsTutorialCompleted() && anyCompleted) {
    // Leaving in the middle of a step skips the handlers that would stop a pulse or unblock the
    // boosters, so the HUD is reset here.
    RestoreGame();
    Complete();
  } else {
    Dispose();
  }
}

void RegularTutorialPresenter::Complete() {
  // Holds the presenter through both events, since a handler may drop its last owner.
  auto self = shared_from_this();
  _gamePlayDataService->GameFastData()->SetIsTutorialCompleted(true);
  OnTutorialCompleted.Raise(*this);
  Dispose();
}

void RegularTutorialPresenter::Dispose() {
  if (_isDisposed) return;
  // The service lets go of this presenter while OnTutorialDisposed runs.
  auto self = shared_from_this();
  // Set first, so a second Dispose and any Weak callback fired by the cleanup below do nothing.
  // Handlers of OnTutorialDisposed find the triggers detached and the view destroyed, though
  // _sequence and _view themselves stay set.
  _isDisposed = true;
  _startLeaving.Disconnect();
  if (_sequence) _sequence->Clear();
  if (_view) _view->Destroy();
  OnTutorialDisposed.Raise(*this);
}

}  // namespace game
