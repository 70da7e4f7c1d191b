#pragma once
// GameScreenViewModel: the common base of the two game screen view models (regular and
// hidden-stuff), over the one GameScreen view from the screen container.
//
// Both are made per level by the level screens presenters: GetOrCreateIfNotExist, Initialize(presenter)
// once the level is built (the view is created and enabled at once, without animation), and Dispose
// when the level is released (the view is destroyed and the view model leaves the registry).
#include <memory>

#include "game/ui/screens/game_screen.h"
#include "game/ui/vm/view_model_kinds.h"

namespace game {

class GameScreenViewModel : public ViewModelScreen<GameScreen> {
 protected:
  explicit GameScreenViewModel(std::shared_ptr<ViewScreenService> viewScreenService)
      : ViewModelScreen<GameScreen>(std::move(viewScreenService)) {}
};

}  // namespace game
