#include "game/level/tutorial/tutorial_service.h"

namespace game {

void TutorialService::Forget(ITutorialPresenter& disposed) {
  for (const auto& presenter : Registers()) {
    if (presenter.get() == &disposed) {
      // A copy: removing it frees the presenter, which is still raising its event.
      const std::shared_ptr<ITutorialPresenter> held = presenter;
      UnRegistrate(held);
      return;
    }
  }
}

}  // namespace game
