#pragma once
// LevelGameplay: the base of both level kinds' gameplay rules, with the one-second gameplay tick.
//
//   gameplay->StartGameTimer();   // ticks at once, then after every 1 s of scaled time
//   gameplay->Pause(true);        // ticks still come but OnGameplayTimerTick is skipped
//   gameplay->StopGameTimer();    // the tick loop ends quietly at its next wait
//
// Rules:
// - StartGameTimer cancels a tick loop that still runs, so at most one loop runs.
// - The loop watches the gameplay through a weak handle and is cancelled by the destructor, so it
//   never reaches a gameplay that is gone. A derived class that needs its own members in a tick
//   should call StopGameTimer in its own dispose step.
// - Time scale 0 stalls the tick. Main thread only.
#include <optional>

#include "game/core/pause/i_pauseable.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/ref.h"

namespace game {

class LevelGameplay : public platform::Trackable {
 public:
  static constexpr double kTickSeconds = 1.0;

  LevelGameplay() = default;
  ~LevelGameplay() override;
  LevelGameplay(const LevelGameplay&) = delete;
  LevelGameplay& operator=(const LevelGameplay&) = delete;

  void StartGameTimer();
  void StopGameTimer();
  bool IsGameTimerRunning() const { return _cancellation.has_value(); }

  virtual void Pause(bool pause) { _isPaused = pause; }
  bool IsPaused() const { return _isPaused; }

 protected:
  virtual void OnGameplayTimerTick() = 0;

 private:
  static platform::async::Task<void> RunTicks(platform::Ref<LevelGameplay> self,
                                              platform::async::CancellationToken token);

  bool _isPaused = false;
  std::optional<platform::async::CancellationTokenSource> _cancellation;
};

}  // namespace game
