#pragma once
// LevelRegularPresenter: a running regular level as the rest of the game sees it: its model, view
// model, camera, countdown, touch logics and statistics.
//
//   auto presenter = std::make_shared<LevelRegularPresenter>(model, viewModel, camera, selection, timer);
//                                    // the camera frames the picture (Prepare) at once
//   presenter->Start();              // countdown (unblocked) and camera
//   presenter->StartWithTutorial(t); // the same with the countdown held until the tutorial is disposed
//   presenter->Pause(true);          // a covering dialog: countdown held, camera paused
//   presenter->Dispose();            // stop, then camera, touch logics and view model disposed
//
// Lifetime: from the level build to the level's Stop, which disposes it once; a second Dispose does
// nothing. Main thread only.
#include <memory>
#include <vector>

#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_presenter_base.h"
#include "platform/base/event.h"

namespace game {

class ITutorialPresenter;
class LevelRegularCamera;
class LevelRegularModel;
class LevelRegularViewModel;

class LevelRegularPresenter final
    : public LevelPresenterBase<LevelRegularModel, LevelRegularViewModel, LevelRegularCamera>,
      public IUseTimer,
      public IUseLives {
 public:
  // ArgumentNullException naming the type of the first missing one.
  LevelRegularPresenter(std::shared_ptr<LevelRegularModel> model, std::shared_ptr<LevelRegularViewModel> viewModel,
                        std::shared_ptr<LevelRegularCamera> camera, std::shared_ptr<game::LevelSelection> selection,
                        std::shared_ptr<LevelTimer> timer);

  LevelTimer& Timer() const override { return *_timer; }

  // The countdown first, then the camera.
  void Start() override;
  // The countdown starts held at full time and runs once `tutorial` raises OnTutorialDisposed
  // (also when that happens inside the tutorial's own Start). ArgumentNullException when null.
  void StartWithTutorial(const std::shared_ptr<ITutorialPresenter>& tutorial);
  void Stop() override;
  void Pause(bool pause) override;

  bool IsCompleted() const override;
  float GetProgress01() const override;
  float GetCrossScale() const override;
  void CompleteLastStep() override;

 private:
  std::shared_ptr<LevelTimer> _timer;
  platform::ScopedConnection _tutorialDisposed;
};

}  // namespace game
