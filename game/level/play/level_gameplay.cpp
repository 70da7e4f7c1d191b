/*
 * Drives the gameplay tick as a detached coroutine that is ended through a cancellation source,
 * whose presence also marks the timer as running.
 */
#include "game/level/play/level_gameplay.h"

#include "platform/async/delay.h"
#include "platform/base/exceptions.h"

namespace game {

LevelGameplay::~LevelGameplay() { StopGameTimer(); }

void LevelGameplay::StartGameTimer() {
  StopGameTimer();
  _cancellation.emplace();
  RunTicks(platform::Ref<LevelGameplay>(this), _cancellation->Token()).Forget();
}

void LevelGameplay::StopGameTimer() {
  if (!_cancellation) return;
  // The source leaves the member before Cancel, so code that runs during the cancellation already
  // sees a stopped timer.
  platform::async::CancellationTokenSource source = std::move(*_cancellation);
  _cancellation.reset();
  source.Cancel();
  source.Dispose();
}

platform::async::Task<void> LevelGameplay::RunTicks(platform::Ref<LevelGameplay> self,
                                                    platform::async::CancellationToken token) {
  try {
    for (;;) {
      // The weak handle is read again on each turn, since the gameplay may be destroyed during the
      // wait.
      LevelGameplay* gameplay = self.Get();
      if (!gameplay || token.IsCancellationRequested()) co_return;
      if (!gameplay->_isPaused) gameplay->OnGameplayTimerTick();
      co_await platform::async::Delay(kTickSeconds, platform::async::TimeKind::Scaled, token);
    }
  } catch (const platform::OperationCanceledException&) {
    co_return;
  }
}

}  // namespace game
