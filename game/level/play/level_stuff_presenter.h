#pragma once
// LevelStuffPresenter: a running hidden-stuff level as the rest of the game sees it: its model (with
// the in-level lives), view model, camera, touch logics and statistics. It has no countdown and
// spends no global lives, so it is neither IUseTimer nor IUseLives.
//
//   auto presenter = std::make_shared<LevelStuffPresenter>(model, viewModel, camera, selection);
//                                    // the camera frames the picture (Prepare) at once
//   presenter->Start();              // camera
//   float done = presenter->GetProgress01();   // an item counts once for every goal listing it
//   presenter->Dispose();            // stop, then camera, touch logics and view model disposed
//
// Lifetime: from the level build to the level's Stop, which disposes it once; a second Dispose does
// nothing. Main thread only.
#include <memory>
#include <vector>

#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_presenter_base.h"

namespace game {

class LevelStuffCamera;
class LevelStuffImage;
class LevelStuffModel;
class LevelStuffViewModel;

class LevelStuffPresenter final
    : public LevelPresenterBase<LevelStuffModel, LevelStuffViewModel, LevelStuffCamera> {
 public:
  // ArgumentNullException naming the type of the first missing one.
  LevelStuffPresenter(std::shared_ptr<LevelStuffModel> model, std::shared_ptr<LevelStuffViewModel> viewModel,
                      std::shared_ptr<LevelStuffCamera> camera, std::shared_ptr<game::LevelSelection> selection);

  // The picture, or null once its objects are gone.
  LevelStuffImage* Image() const;

  bool IsCompleted() const override;
  float GetProgress01() const override;
  float GetCrossScale() const override;
  void CompleteLastStep() override;
};

}  // namespace game
