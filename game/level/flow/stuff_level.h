#pragma once
// StuffLevel: a running hidden-stuff level, the pair of its presenter (what is shown) and its
// gameplay (the tap rules, the lives and the one-second tick). OnCompleted is the gameplay's own
// event; OnFailed is read from StuffGameplay().
//
//   auto level = std::make_shared<StuffLevel>(presenter, gameplay);
//   auto c = level->StuffGameplay().OnFailed.Subscribe([&] { OpenFailDialog(); });
//   level->Start();    // tick, then OnStarted
//   level->Stop();     // tick stopped, presenter and gameplay disposed, then OnDisposed
#include <memory>

#include "game/level/play/level_interfaces.h"

namespace game {

class LevelStuffPresenter;
class StuffLevelGameplay;

class StuffLevel final : public ILevel {
 public:
  // ArgumentNullException naming the type of a missing one.
  StuffLevel(std::shared_ptr<LevelStuffPresenter> presenter, std::shared_ptr<StuffLevelGameplay> gameplay);

  platform::Event<>& OnStarted() override { return _onStarted; }
  platform::Event<>& OnCompleted() override;
  platform::Event<>& OnDisposed() override { return _onDisposed; }

  ILevelPresenter& Presenter() const override;
  LevelStuffPresenter& StuffPresenter() const { return *_presenter; }
  // For holders that watch the presenter weakly and must read it as gone once the level is.
  const std::shared_ptr<LevelStuffPresenter>& SharedStuffPresenter() const { return _presenter; }
  StuffLevelGameplay& StuffGameplay() const { return *_gameplay; }
  bool IsEnded() const;

  void Start() override;
  void Stop() override;
  void Pause(bool pause) override;

 private:
  std::shared_ptr<LevelStuffPresenter> _presenter;
  std::shared_ptr<StuffLevelGameplay> _gameplay;
  platform::Event<> _onStarted;
  platform::Event<> _onDisposed;
};

}  // namespace game
