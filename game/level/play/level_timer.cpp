/*
 * Counts a level's time down in a coroutine that takes one frame's delta per pass until nothing is
 * left. The cancellation source doubles as the running flag and as the identity of the current
 * countdown, which lets an old loop tell whether it has been replaced. Penalty and Benefit only
 * change the remaining time; the loop notices the result on its next pass.
 */
#include "game/level/play/level_timer.h"

#include <algorithm>

#include "game/core/time/time_utils.h"
#include "platform/app/time.h"
#include "platform/async/frame.h"
#include "platform/base/exceptions.h"

namespace game {

LevelTimer::LevelTimer(float estimatedTime, float redZoneTime)
    : _estimatedTime(estimatedTime), _remainingTime(std::max(0.0f, estimatedTime)), _redZoneTime(redZoneTime) {}

LevelTimer::~LevelTimer() { Stop(); }

void LevelTimer::Start() {
  Stop();
  _cancellation.emplace();
  RunCountdown(platform::Ref<LevelTimer>(this), _cancellation->Token()).Forget();
}

void LevelTimer::Stop() {
  if (!_cancellation) return;
  // Forget the source before cancelling: the loop ends inside Cancel() and must find no countdown.
  platform::async::CancellationTokenSource source = std::move(*_cancellation);
  _cancellation.reset();
  source.Cancel();
  source.Dispose();
}

void LevelTimer::Penalty(float seconds) {
  if (!_isCanPenalty) return;
  // Clamped at zero: 3 s left less 5 s gives 0. The time-out is raised by the loop, not here, so a
  // stopped timer stays silent.
  _remainingTime = std::max(0.0f, _remainingTime - seconds);
  OnTimerPenalted.Raise();
}

void LevelTimer::Benefit(float seconds) {
  _remainingTime = std::max(0.0f, _remainingTime + seconds);
  OnTimerBenefited.Raise();
}

std::string LevelTimer::GetRemainingTime() const { return TimeUtils::GetTimeFormatDot(TimeSpan(_remainingTime)); }

bool LevelTimer::IsCurrent(const platform::async::CancellationToken& token) const {
  return _cancellation && _cancellation->Token() == token;
}

platform::async::Task<void> LevelTimer::RunCountdown(platform::Ref<LevelTimer> self,
                                                     platform::async::CancellationToken token) {
  try {
    for (;;) {
      // Looked up again after every wait, because the timer may have been destroyed in between.
      LevelTimer* timer = self.Get();
      if (!timer || token.IsCancellationRequested()) co_return;
      // Tested before the pause and block flags, so a timer brought to zero while held still times
      // out.
      if (timer->_remainingTime <= 0.0f) break;
      if (!timer->_isPaused && !timer->_isBlocked) {
        timer->_remainingTime = std::max(0.0f, timer->_remainingTime - platform::app::Time::DeltaTime());
      }
      co_await platform::async::NextFrame(token);
    }
  } catch (const platform::OperationCanceledException&) {
    co_return;
  }
  if (LevelTimer* timer = self.Get()) timer->OnTimeOut.Raise();
  // A handler may have destroyed the timer, or already started a new countdown.
  LevelTimer* after = self.Get();
  // A handler that called Start has put another token in place; stopping then would kill the new
  // countdown.
  if (after && after->IsCurrent(token)) after->Stop();
}

}  // namespace game
