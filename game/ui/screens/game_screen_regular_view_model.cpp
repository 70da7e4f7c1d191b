/*
 * Feeds a regular level's found count, remaining time and penalties into the game screen, and
 * turns its button presses into level actions. Initialize stores the presenter and enables the
 * view, OnViewCreated wires the buttons and the frame update, and the step methods copy the
 * level's state to the HUD. A link between view and HUD element may be missing, so the steps check
 * the chain before writing. The level is held weakly, and handlers lock it for the length of a
 * call.
 */
#include "game/ui/screens/game_screen_regular_view_model.h"

#include "game/core/class_extensions.h"
#include "game/level/data/level_type_settings.h"
#include "game/level/play/level_regular_model.h"
#include "platform/base/exceptions.h"

namespace game {

GameScreenRegularViewModel::GameScreenRegularViewModel(std::shared_ptr<ViewScreenService> viewScreenService,
                                                       std::shared_ptr<UXService> uxService,
                                                       std::shared_ptr<TickableService> tickableService,
                                                       std::shared_ptr<BoosterService> boosterService,
                                                       std::shared_ptr<AddTimeBoosterService> addTimeBooster,
                                                       std::shared_ptr<HelpFindBoosterService> helpFindBooster)
    : GameScreenViewModel(std::move(viewScreenService)),
      _uxService(ClassExtensions::ThrowIfNull(uxService)),
      _tickableService(ClassExtensions::ThrowIfNull(tickableService)),
      _boosters(std::move(boosterService), std::move(addTimeBooster), std::move(helpFindBooster)) {}

void GameScreenRegularViewModel::Initialize(const std::shared_ptr<LevelRegularPresenter>& presenter) {
  ClassExtensions::ThrowIfNull(presenter);
  _presenter = presenter;
  _isInitialized = true;
  // Presenter, flag and timer are stored before EnableView, so a view created by it can already
  // read the level's icon and time.
  _timer = &presenter->Timer();
  EnableView(true);
  _penalty = presenter->Timer().OnTimerPenalted.Subscribe(Weak(&GameScreenRegularViewModel::PenaltyStep));
  _items = presenter->Model().ItemsFounded().OnChanged.Subscribe(Weak(&GameScreenRegularViewModel::ItemsStep));
  // The events report later changes, so both steps run once here to show the starting count and
  // time.
  ItemsStep();
  FrameStep();
}

void GameScreenRegularViewModel::OnViewCreated() {
  GameScreen* view = ModelView();
  if (!view) return;
  view->SetStateToRegular();
  ContentRegular* content = view->ContentRegular();
  if (!content) return;
  // Without a live presenter the icon is skipped, yet the buttons and the frame update are still
  // wired.
  if (auto presenter = _presenter.lock()) {
    if (auto* progress = content->LevelProgress()) progress->SetIcon(presenter->Model().LevelTypeSettings().GetProgressHead());
  }
  _pause = content->OnPauseButtonClicked.Subscribe(Weak(&GameScreenRegularViewModel::OnPauseClicked));
  // The spend callbacks look the level up at press time, so a press after the level has gone or
  // completed spends nothing.
  _boosters.Bind(content->AddTimeBooster(), content->HelpFindBooster(),
                 Weak([](GameScreenRegularViewModel& m) {
                   auto presenter = m._presenter.lock();
                   if (presenter && !presenter->IsCompleted() && m._boosters.AddTime()) m._boosters.AddTime()->Use(presenter.get());
                 }),
                 Weak([](GameScreenRegularViewModel& m) {
                   auto presenter = m._presenter.lock();
                   if (presenter && !presenter->IsCompleted() && m._boosters.HelpFind()) m._boosters.HelpFind()->Use(presenter.get());
                 }));
  _update = _tickableService->OnUpdate.Subscribe(Weak(&GameScreenRegularViewModel::FrameStep));
}

// The frame update is left running here and ends in DisposeView.
void GameScreenRegularViewModel::UnSubscribeView() {
  GameScreenViewModel::UnSubscribeView();
  _pause.Disconnect();
  _boosters.Unbind();
}

void GameScreenRegularViewModel::DisposeView() {
  _update.Disconnect();
  // No view exists before Initialize, and nothing of the level was subscribed.
  if (!_isInitialized) return;
  _penalty.Disconnect();
  _items.Disconnect();
  _pause.Disconnect();
  GameScreenViewModel::DisposeView();
}

// Reads the current value from the model rather than from the event, so Initialize can call it
// directly; 3 found of 10 passes 3 and 10.
void GameScreenRegularViewModel::ItemsStep() {
  auto* view = ModelView();
  auto* content = view ? view->ContentRegular() : nullptr;
  auto* progress = content ? content->LevelProgress() : nullptr;
  auto presenter = _presenter.lock();
  if (!progress || !presenter) return;
  progress->SetLevelProgress(presenter->Model().ItemsFounded().CurrentValue(), presenter->Model().ItemsCount());
}

void GameScreenRegularViewModel::FrameStep() {
  // Comes before the checks, so the booster buttons are refreshed even when there is no timer to
  // show.
  _boosters.FrameStep();
  auto* timer = _timer.Get();
  auto* view = ModelView();
  auto* content = view ? view->ContentRegular() : nullptr;
  auto* element = content ? content->LevelTimer() : nullptr;
  if (!timer || !element) return;
  element->SetTimerZone(timer->IsTimerInRedZone());
  element->SetTime(timer->GetRemainingTime());
}

void GameScreenRegularViewModel::PenaltyStep() {
  auto* view = ModelView();
  auto* content = view ? view->ContentRegular() : nullptr;
  if (auto* element = content ? content->LevelTimer() : nullptr) element->DoPenalty();
}

void GameScreenRegularViewModel::OnPauseClicked() {
  auto presenter = _presenter.lock();
  if (!presenter || presenter->IsCompleted()) return;
  _uxService->OpenSettingDialog();
}

}  // namespace game
