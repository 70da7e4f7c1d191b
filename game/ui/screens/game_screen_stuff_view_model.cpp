/*
 * Runs the game screen of a stuff level: goals panel, lives, help-find booster, and the pause and
 * home buttons. Initialize stores the presenter and enables the view; OnViewCreated then takes the
 * starting lives, builds the goals and subscribes to later changes. UnSubscribeView drops the
 * subscriptions, and DisposeView releases the step-by-step goals. The presenter is held weakly, so
 * handlers that need the level lock it first and return when it is gone.
 */
#include "game/ui/screens/game_screen_stuff_view_model.h"

#include "game/core/class_extensions.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_view_model.h"
#include "game/level/play/level_stuff_model.h"
#include "platform/base/exceptions.h"
#include "platform/scene/game_object.h"

namespace game {

namespace {

template <typename T>
T& MakeElement(CreateManager& createManager, const char* key, platform::scene::Transform& root) {
  return createManager.InstantiateTemplateForComponent<T>(std::string_view(key), &root);
}

// With size at least 1, splits goals into runs of up to size, in their order: 7 goals with size 3
// give groups of 3, 3 and 1. No goals give no groups, so no empty pack is built.
std::vector<std::vector<StuffGoal>> Groups(const std::vector<StuffGoal>& goals, size_t size) {
  std::vector<std::vector<StuffGoal>> groups;
  for (const auto& goal : goals) {
    if (groups.empty() || groups.back().size() == size) groups.emplace_back();
    groups.back().push_back(goal);
  }
  return groups;
}

}  // namespace

// The boosters get a null add-time service, so GameScreenBoosters wires no add-time button for
// this screen.
GameScreenStuffViewModel::GameScreenStuffViewModel(std::shared_ptr<ViewScreenService> viewScreenService,
                                                   std::shared_ptr<CreateManager> createManager,
                                                   std::shared_ptr<GameService> gameService,
                                                   std::shared_ptr<UXService> uxService,
                                                   std::shared_ptr<GoalsService> goalsService,
                                                   std::shared_ptr<TickableService> tickableService,
                                                   std::shared_ptr<BoosterService> boosterService,
                                                   std::shared_ptr<HelpFindBoosterService> helpFindBooster)
    : GameScreenViewModel(std::move(viewScreenService)),
      _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _uxService(ClassExtensions::ThrowIfNull(uxService)),
      _goalsService(ClassExtensions::ThrowIfNull(goalsService)),
      _tickableService(ClassExtensions::ThrowIfNull(tickableService)),
      _boosters(std::move(boosterService), nullptr, std::move(helpFindBooster)) {}

void GameScreenStuffViewModel::Initialize(const std::shared_ptr<LevelStuffPresenter>& presenter) {
  ClassExtensions::ThrowIfNull(presenter);
  // Stored first, because OnViewCreated returns before lives and goals when it finds no presenter.
  _presenter = presenter;
  EnableView(true);
}

void GameScreenStuffViewModel::SubscribeView() {
  GameScreenViewModel::SubscribeView();
  auto* content = ModelView() ? ModelView()->ContentStuff() : nullptr;
  if (!content) return;
  _pause = content->OnPauseButtonClicked.Subscribe(Weak(&GameScreenStuffViewModel::OnPauseClicked));
  _home = content->OnHomeButtonClicked.Subscribe(Weak(&GameScreenStuffViewModel::OnHomeClicked));
}

// Lives and the frame update were subscribed in OnViewCreated; SubscribeView makes only the pause
// and home connections.
void GameScreenStuffViewModel::UnSubscribeView() {
  GameScreenViewModel::UnSubscribeView();
  _lives.Disconnect();
  _pause.Disconnect();
  _home.Disconnect();
  _update.Disconnect();
  _boosters.Unbind();
}

void GameScreenStuffViewModel::FrameStep() { _boosters.FrameStep(); }

void GameScreenStuffViewModel::OnViewCreated() {
  GameScreen* view = ModelView();
  if (!view) return;
  view->SetStateToStuff();
  auto presenter = _presenter.lock();
  if (!presenter) return;
  auto& model = presenter->Model();
  // LivesStep compares against this count, so it is taken before the subscription.
  _lastLivesCount = model.LivesCount().CurrentValue();
  if (auto* content = view->ContentStuff(); content && content->StuffLives()) content->StuffLives()->SetupLives(_lastLivesCount);
  _lives = model.LivesCount().OnChanged.Subscribe(Weak(&GameScreenStuffViewModel::LivesStep));
  if (auto* picture = presenter->Image()) SetGoals(*picture);
  if (auto* content = view->ContentStuff()) {
    _boosters.Bind(nullptr, content->HelpFindBooster(), nullptr, Weak([](GameScreenStuffViewModel& m) {
                     auto level = m._presenter.lock();
                     if (level && !level->IsCompleted() && m._boosters.HelpFind()) m._boosters.HelpFind()->Use(level.get());
                   }));
  }
  _update = _tickableService->OnUpdate.Subscribe(Weak(&GameScreenStuffViewModel::FrameStep));
}

void GameScreenStuffViewModel::DisposeView() {
  // The step view model was given an element of this view's grid, so it is disposed before the
  // base class disposes the view.
  if (_goalSteps) {
    _goalSteps->Dispose();
    _goalSteps.reset();
  }
  GameScreenViewModel::DisposeView();
}

void GameScreenStuffViewModel::SetGoals(const LevelStuffImage& picture) {
  auto* content = ModelView() ? ModelView()->ContentStuff() : nullptr;
  auto* root = content ? content->GoalsGrid() : nullptr;
  if (!root) return;
  // Destroy detaches at once, so the new elements start from an empty grid.
  std::vector<platform::scene::GameObject*> children;
  // Pointers are collected first because the child list shrinks while destroying: by index,
  // removing child 0 of three would move child 1 to 0 and skip it.
  for (size_t i = 0; i < root->ChildCount(); ++i) children.push_back(&root->Child(i)->gameObject());
  for (auto* child : children) platform::scene::Destroy(*child);
  if (_goalSteps) {
    _goalSteps->Dispose();
    _goalSteps.reset();
  }

  // Step by step hands the whole goal list to a single element; _goalSteps keeps its view model
  // until the next SetGoals or DisposeView.
  if (picture.isStepByStep) {
    auto& step = MakeElement<GoalStepUI>(*_createManager, kGoalStepTemplate, *root);
    _goalSteps = _createManager->Instantiate<GoalStepsViewModel>();
    _goalSteps->SetGoals(step, picture.goals);
    return;
  }
  std::vector<StuffGoal> singles;
  for (const auto& goal : picture.goals) {
    if (goal.goals.size() == 1) singles.push_back(goal);
  }
  if (picture.isSilhouette) {
    for (const auto& group : Groups(singles, kSilhouettePackSize)) {
      MakeElement<GoalPackUI>(*_createManager, kGoalPackSilhouetteTemplate, *root).SetGoals(group, _goalsService);
    }
    return;
  }
  // Bars for goals of two or more entries are made before the packs. Goals with 1, 3 and 1 entries
  // give one bar, then the two singles in packs of up to kPackSize.
  for (const auto& goal : picture.goals) {
    if (goal.goals.size() < 2) continue;
    MakeElement<GoalBarUI>(*_createManager, kGoalBarTemplate, *root)
        .SetGoal(goal, _goalsService->GetPluralText(goal.goals), *_goalsService);
  }
  for (const auto& group : Groups(singles, kPackSize)) {
    MakeElement<GoalPackUI>(*_createManager, kGoalPackTemplate, *root).SetGoals(group, _goalsService);
  }
}

void GameScreenStuffViewModel::LivesStep() {
  auto presenter = _presenter.lock();
  if (!presenter) return;
  const int count = presenter->Model().LivesCount().CurrentValue();
  auto* content = ModelView() ? ModelView()->ContentStuff() : nullptr;
  if (auto* lives = content ? content->StuffLives() : nullptr) {
    // 3 to 2 calls DecreaseLives; 2 to 3, or an unchanged count, calls RestoreLives.
    if (count < _lastLivesCount) {
      lives->DecreaseLives();
    } else {
      lives->RestoreLives();
    }
  }
  // Recorded even without a lives element, so the next change is compared with the latest count.
  _lastLivesCount = count;
}

void GameScreenStuffViewModel::OnPauseClicked() {
  auto presenter = _presenter.lock();
  if (!presenter || presenter->IsCompleted()) return;
  _uxService->OpenSettingDialog();
}

// A completed level ignores the button, so LeaveLevel is not called from here once the level has
// ended.
void GameScreenStuffViewModel::OnHomeClicked() {
  auto presenter = _presenter.lock();
  if (!presenter || presenter->IsCompleted()) return;
  _gameService->LeaveLevel(false);
}

}  // namespace game
