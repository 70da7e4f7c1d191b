#pragma once
// The faces of a running level that the rest of the game reads, whatever the level's kind.
//
//   ILevel& level = *levelManager->CurrentLevel();
//   auto c = level.OnCompleted().Subscribe([&] { ShowWin(); });
//   level.Start();                      // the one-second tick, then OnStarted
//   if (auto* timed = dynamic_cast<IUseTimer*>(&level.Presenter())) timed->Timer().Benefit(60);
//   if (dynamic_cast<IUseLives*>(&level.Presenter())) livesService->DecreaseLives("level_leaved");
//   level.Stop();                       // tick stopped, presenter and gameplay disposed, OnDisposed
//
// Lifetime: a level, its presenter and its gameplay live from the build to Stop; a level is started
// once. Events are the implementer's; readers only subscribe.
#include <memory>
#include <vector>

#include "game/core/pause/i_pauseable.h"
#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace game {

class LevelModel;
class LevelSelection;
class LevelTimer;
class SelectableItem;
struct LevelStatistics;

class ILevelPresenter : public virtual IPauseable {
 public:
  virtual game::LevelModel& LevelModel() const = 0;
  virtual game::LevelSelection& LevelSelection() const = 0;
  virtual game::LevelStatistics& LevelStatistics() const = 0;

  virtual void CompleteLastStep() = 0;
  virtual bool IsCompleted() const = 0;
  // 0..1; 0 for a level without items.
  virtual float GetProgress01() const = 0;
  // The items not yet collected, in the level's order.
  virtual std::vector<platform::Ref<SelectableItem>> GetNonCollectedItems() const = 0;
  // The size of a miss cross, which follows the zoom.
  virtual float GetCrossScale() const = 0;
  virtual void Dispose() = 0;
};

// A presenter with a countdown (regular levels only).
class IUseTimer : public virtual IPauseable {
 public:
  virtual game::LevelTimer& Timer() const = 0;
};

// Marker: the level spends the global lives (regular levels only).
class IUseLives {
 public:
  virtual ~IUseLives() = default;
};

class ILevel : public virtual IPauseable {
 public:
  virtual platform::Event<>& OnStarted() = 0;
  virtual platform::Event<>& OnCompleted() = 0;
  virtual platform::Event<>& OnDisposed() = 0;

  virtual ILevelPresenter& Presenter() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

class ILevelBuilder {
 public:
  virtual ~ILevelBuilder() = default;
  virtual platform::async::Task<std::shared_ptr<ILevel>> Build() = 0;
};

}  // namespace game
