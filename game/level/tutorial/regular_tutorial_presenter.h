#pragma once
// RegularTutorialPresenter: the first-level tutorial, in four steps over the running level 1:
//   1. find the marked animal (the picture's item at kTutorialItemIndex): only it can be tapped,
//      misses cost no time, no drag or pinch, the boosters blocked;
//   2. zoom with two fingers: pinch on, taps held back, completed by the first zoom;
//   3. the countdown: its hint and pulse, completed by any tap;
//   4. the add-time booster: its hint and pulse, completed by any tap; then the level plays.
// Each step starts once the previous one's hint has hidden; the countdown stays held until the
// tutorial is disposed (LevelRegularPresenter::StartWithTutorial).
//
//   auto tutorial = tutorialService->GetOrCreateIfNotExist<RegularTutorialPresenter>();
//   tutorial->Initialize(presenter);        // under the loading screen: view made, steps registered
//   presenter.StartWithTutorial(tutorial);  // Start with the level
//
// Completion stores "is_tutorial_completed", raises OnTutorialCompleted, then disposes. Leaving the
// level (LevelManager::OnStartLeaving) after step 1 completes the tutorial too; before it, the
// tutorial is only disposed and comes back next time. A picture with too few items has no
// tutorial: Initialize logs it and the tutorial is disposed at Start.
// Lifetime: held by TutorialService until disposed; every callback holds it weakly. Main thread only.
#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/tutorial/i_regular_tutorial_view.h"
#include "game/level/tutorial/i_tutorial_hud.h"
#include "game/level/tutorial/i_tutorial_presenter.h"
#include "game/level/tutorial/tutorial_sequence.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class LevelRegularPresenter;
class SelectableItem;

class RegularTutorialPresenter final : public ITutorialPresenter,
                                       public std::enable_shared_from_this<RegularTutorialPresenter> {
 public:
  // The thirteenth item of level 1's picture is the marked animal.
  static constexpr int kTutorialItemIndex = 12;
  static constexpr float kCatHintOffsetY = 3.0f;

  using Inject = platform::di::Deps<CreateManager, LevelManager, IRegularTutorialViewFactory, GameManager,
                                    GamePlayDataService, platform::di::Optional<ITutorialHud>>;
  // ArgumentNullException naming the missing type; the HUD may be absent.
  RegularTutorialPresenter(std::shared_ptr<CreateManager> createManager, std::shared_ptr<LevelManager> levelManager,
                           std::shared_ptr<IRegularTutorialViewFactory> viewFactory,
                           std::shared_ptr<GameManager> gameManager,
                           std::shared_ptr<GamePlayDataService> gamePlayDataService,
                           std::shared_ptr<ITutorialHud> hud = nullptr);
  ~RegularTutorialPresenter() override;

  // ArgumentNullException("level") when null.
  void Initialize(const std::shared_ptr<LevelRegularPresenter>& level);
  void Start() override;
  void Dispose();

  bool IsInitialized() const { return _sequence != nullptr; }
  bool IsDisposed() const { return _isDisposed; }
  const TutorialSequence* Sequence() const { return _sequence.get(); }
  SelectableItem* TutorialItem() const { return _item.Get(); }

 private:
  void RestoreGame();
  void RegisterSteps(LevelRegularPresenter& level, SelectableItem& item);
  void StartFirstStep(StepTutorial& step);
  void CompleteFirstStep();
  void StartSecondStep(StepTutorial& step);
  void CompleteSecondStep();
  void StartThirdStep(StepTutorial& step);
  void CompleteThirdStep();
  void StartFourthStep(StepTutorial& step);
  void CompleteFourthStep();
  void MoveNext();
  void StartLeavingHandler();
  void Complete();
  LevelRegularPresenter* Level() const;
  // A callback that runs `f` on this presenter while it is alive and not disposed.
  template <typename F>
  auto Weak(F f);

  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<IRegularTutorialViewFactory> _viewFactory;
  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<ITutorialHud> _hud;

  std::weak_ptr<LevelRegularPresenter> _level;
  std::shared_ptr<IRegularTutorialView> _view;
  std::shared_ptr<TutorialSequence> _sequence;
  platform::Ref<SelectableItem> _item;
  platform::ScopedConnection _startLeaving;
  bool _isDisposed = false;
};

}  // namespace game
