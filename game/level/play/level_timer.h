#pragma once
// LevelTimer: the countdown of a regular level, run once per frame on the frame loop's scaled time.
//
//   LevelTimer timer(120.0f, settings.RedZoneTime);
//   auto c = timer.OnTimeOut.Subscribe([&] { OpenFailDialog(); });
//   timer.Start();          // counts down from 120 s, one frame step at a time
//   timer.Penalty(5);       // a miss: 5 s less (only while IsCanPenalty)
//   timer.Block(true);      // held at its value (tutorial); Pause()/UnPause() for covering dialogs
//   timer.Stop();           // the loop ends quietly at its next wait
//
// Rules:
// - Start cancels a countdown that still runs before it starts the new one, so at most one loop ever
//   runs. A countdown started at 0 (or below 1 frame) times out at once: the test comes first.
// - At 0 the loop raises OnTimeOut, then stops itself. A handler may call Benefit and Start at once
//   (a rewarded continue): the loop then leaves the new countdown running.
// - The loop watches the timer through a weak handle, so an OnTimeOut handler may destroy the timer.
// - Time scale 0 stalls it, as it does every scaled wait. Main thread only.
#include <optional>
#include <string>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace game {

class LevelTimer final : public platform::Trackable {
 public:
  static constexpr float kDefaultRedZoneTime = 30.0f;

  explicit LevelTimer(float estimatedTime, float redZoneTime = kDefaultRedZoneTime);
  ~LevelTimer() override;
  LevelTimer(const LevelTimer&) = delete;
  LevelTimer& operator=(const LevelTimer&) = delete;

  platform::Event<> OnTimerPenalted;
  platform::Event<> OnTimerBenefited;
  platform::Event<> OnTimeOut;

  float EstimatedTime() const { return _estimatedTime; }
  float RemainingTime() const { return _remainingTime; }
  bool IsCanPenalty() const { return _isCanPenalty; }
  void SetIsCanPenalty(bool isCanPenalty) { _isCanPenalty = isCanPenalty; }
  bool IsPaused() const { return _isPaused; }
  bool IsBlocked() const { return _isBlocked; }
  bool IsRunning() const { return _cancellation.has_value(); }

  void Start();
  void Stop();
  void Penalty(float seconds);
  void Benefit(float seconds);
  bool IsTimerInRedZone() const { return _remainingTime <= _redZoneTime; }
  // The remaining time as "mm:ss" (or "h:mm:ss"), whole seconds rounded down.
  std::string GetRemainingTime() const;

  void Block(bool isBlocked) { _isBlocked = isBlocked; }
  void Pause() { _isPaused = true; }
  void UnPause() { _isPaused = false; }

 private:
  static platform::async::Task<void> RunCountdown(platform::Ref<LevelTimer> self,
                                                  platform::async::CancellationToken token);
  // True when the token is the one of the countdown that runs now.
  bool IsCurrent(const platform::async::CancellationToken& token) const;

  float _estimatedTime;
  float _remainingTime;
  float _redZoneTime;
  bool _isCanPenalty = true;
  bool _isPaused = false;
  bool _isBlocked = false;
  std::optional<platform::async::CancellationTokenSource> _cancellation;
};

}  // namespace game
