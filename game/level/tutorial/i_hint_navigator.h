#pragma once
// The hint navigator of the first level, as the level services see it: shown over the tutorial
// level, restarted with a new run of it, let go with it. The ui side implements it over its
// navigator effect.
//
//   navigator->Show(*this, level.SharedRegularPresenter());   // level 1 initialised
//   navigator->Release();                                     // the level was let go
#include <memory>

namespace game {

class LevelRegularPresenter;
class LevelRegularService;

class IHintNavigator {
 public:
  virtual ~IHintNavigator() = default;

  // Starts the hints over `presenter`; a navigator already showing starts over with it.
  virtual void Show(LevelRegularService& service, const std::shared_ptr<LevelRegularPresenter>& presenter) = 0;
  // Every hint gone and the loops stopped; nothing when not showing.
  virtual void Release() = 0;
};

}  // namespace game
