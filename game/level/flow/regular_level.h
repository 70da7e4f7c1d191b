#pragma once
// RegularLevel: a running regular level, the pair of its presenter (what is shown) and its gameplay
// (the tap rules and the one-second tick). OnCompleted is the gameplay's own event.
#include <memory>

#include "game/level/play/level_interfaces.h"

namespace game {

class LevelRegularPresenter;
class RegularLevelGameplay;

class RegularLevel final : public ILevel {
 public:
  // ArgumentNullException naming the type of a missing one.
  RegularLevel(std::shared_ptr<LevelRegularPresenter> presenter, std::shared_ptr<RegularLevelGameplay> gameplay);

  platform::Event<>& OnStarted() override { return _onStarted; }
  platform::Event<>& OnCompleted() override;
  platform::Event<>& OnDisposed() override { return _onDisposed; }

  ILevelPresenter& Presenter() const override;
  LevelRegularPresenter& RegularPresenter() const { return *_presenter; }
  // For holders that watch the presenter weakly and must read it as gone once the level is.
  const std::shared_ptr<LevelRegularPresenter>& SharedRegularPresenter() const { return _presenter; }
  RegularLevelGameplay& RegularGameplay() const { return *_gameplay; }

  void Start() override;
  void Stop() override;
  void Pause(bool pause) override;

 private:
  std::shared_ptr<LevelRegularPresenter> _presenter;
  std::shared_ptr<RegularLevelGameplay> _gameplay;
  platform::Event<> _onStarted;
  platform::Event<> _onDisposed;
};

}  // namespace game
