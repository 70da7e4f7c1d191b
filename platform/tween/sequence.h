#pragma once
// Sequence: a timeline of tweens, intervals and callbacks that plays as one tween.
//
//   auto seq = platform::tween::Sequence::Create();
//   seq->Append(To(getAlpha, setAlpha, 1.0f, 0.2f))        // 0.0 .. 0.2
//       .Join(To(getScale, setScale, 1.0f, 0.35f))          // 0.0 .. 0.35, with the previous step
//       .AppendInterval(0.1f)                               // 0.35 .. 0.45
//       .AppendCallback([weak] { ... });                    // at 0.45
//   seq->SetTarget(view).OnComplete(...);
//
// Layout:
// - Append places a step at the current end; Join at the start of the previously added step
//   (an interval or a callback counts as a step); Insert at an absolute time. AppendInterval
//   lengthens the sequence; AppendCallback runs its callback when the play head reaches it.
// - The sequence ends with its last step; OnComplete runs after that step.
// - A tween added to a sequence is driven by the sequence only: the tween system no longer moves
//   it, and its delay and loops belong to its step. Each nested tween reads its start value when
//   the play head first reaches it, so a tween appended after another on the same property starts
//   from the first one's end.
// - The sequence's ease shapes its whole timeline and is Linear by default, whatever the default
//   of value tweens, so nested fades keep their own curves.
// - Steps at the same time play in the order they were added.
//
// Callbacks fire when the play head crosses their time, in either direction (a Yoyo cycle fires
// them again on the way back); a callback at the very start fires when a cycle begins.
//
// UNSUPPORTED (throws): adding steps once the sequence started or sits inside another sequence;
// adding a tween that started, was killed, is in a sequence already, or loops without end
// (NotSupportedException); a sequence containing itself.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace platform::tween {

class Sequence final : public Tween {
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  // Throws InvalidOperationException when no tween system exists.
  static std::shared_ptr<Sequence> Create();
  explicit Sequence(Passkey);

  Sequence& Append(const std::shared_ptr<Tween>& tween);
  Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
  Sequence& Join(const std::shared_ptr<Tween>& tween);
  Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
  Sequence& Insert(float at, const std::shared_ptr<Tween>& tween);
  Sequence& Insert(float at, Tween& tween) { return Insert(at, tween.shared_from_this()); }
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

  size_t StepCount() const { return _steps.size(); }

 protected:
  void DoStartup() override {}
  bool DoGoto(double previous, double position, Callbacks callbacks) override;
  void DoRestartCycle() override;
  void DoRewind() override;
  void DoKill(bool notify) override;
  void DoRelease() override;

 private:
  struct Step {
    double at;
    std::shared_ptr<Tween> tween;                     // a tween step, or
    std::shared_ptr<std::function<void()>> callback;  // a callback step
  };

  void ThrowIfLocked(const char* operation) const;
  void AddTween(double at, const std::shared_ptr<Tween>& tween, const char* operation);
  void AddStep(Step step);
  double EasedTime(double time) const;
  void PlayStep(const Step& step, double from, double to, Callbacks callbacks);
  void RewindSteps();

  std::vector<Step> _steps;  // sorted by time; equal times keep the order they were added in
  double _lastStepStart = 0.0;
};

}  // namespace platform::tween
