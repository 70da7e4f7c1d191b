#pragma once
// ITutorialPresenter: a tutorial that runs alongside a level. The level starts it and holds its
// countdown until the tutorial is disposed.
//
//   auto c = tutorial->OnTutorialDisposed.Subscribe([](ITutorialPresenter&) { timer.Block(false); });
//   tutorial->Start();
//
// OnTutorialCompleted comes once, when every step is done (the stored flag is already set);
// OnTutorialDisposed comes last, completed or not. Main thread only.
#include "platform/base/event.h"

namespace game {

class ITutorialPresenter {
 public:
  virtual ~ITutorialPresenter() = default;

  platform::Event<ITutorialPresenter&> OnTutorialCompleted;
  platform::Event<ITutorialPresenter&> OnTutorialDisposed;

  virtual void Start() = 0;
};

}  // namespace game
