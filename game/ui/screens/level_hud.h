#pragma once
// The regular level's HUD elements on the game screen: the countdown pill and the found-items bar.
//
//   timer.SetTimerZone(levelTimer.IsTimerInRedZone());   // every frame
//   timer.SetTime(levelTimer.GetRemainingTime());
//   timer.DoPenalty();                                   // a miss: the red shadow flashes
//   progress.SetIcon(typeSettings.GetProgressHead());
//   progress.SetLevelProgress(3, 10);                    // "3/10", the bar 30 % full
//
// Template children bound by name (see screen_component_types.h). Pieces missing from a template
// are skipped. Main thread only; tweens target the element's nodes and die with them.
#include <string>

#include "game/ui/kit/view.h"
#include "platform/base/color.h"
#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/tween/sequence.h"

namespace game {

class LevelTimerHUD final : public View {
 public:
  static constexpr platform::Color kNormalText{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr platform::Color kRedZoneText{1.0f, 0.86f, 0.82f, 1.0f};
  static constexpr float kShadowFadeSeconds = 0.2f;
  static constexpr float kPenaltyHoldSeconds = 0.5f;
  static constexpr float kPenaltyFadeOutSeconds = 0.3f;
  static constexpr float kPulseIntervalSeconds = 0.33f;

  // `redZone` is the timer's shadow: the red glow that pulses in the red zone and flashes on a penalty.
  void Bind(platform::gui::Image* redZone, platform::gui::Label* time, platform::gui::Image* timerIcon = nullptr);

  // Entering the red zone tints the figures and the clock and pulses the shadow without end;
  // leaving it puts both back and the shadow out. The same value twice in a row does nothing.
  void SetTimerZone(bool isRedZone);
  bool IsRedZone() const { return _isRedZone; }
  void SetTime(const std::string& text);
  const std::string& Time() const;
  // A miss penalty: the shadow flashes (0.2 s in, 0.5 s held, 0.3 s out); nothing in the red zone,
  // where it pulses already.
  void DoPenalty();
  // The tutorial's call to look here: the element pulses and the shadow glows, without end, until
  // switched off. Switching it on again replaces the running pulse, never adds a second one.
  void EnablePulse(bool trigger);
  bool IsPulsing() const { return _pulseSequence && _pulseSequence->IsActive(); }
  float ShadowAlpha() const;
  platform::gui::Image* Shadow() const { return _redZone.Get(); }

 private:
  void StopShadow();
  void LoopShadow();

  platform::Ref<platform::gui::Image> _redZone;
  platform::Ref<platform::gui::Label> _time;
  platform::Ref<platform::gui::Image> _timerIcon;
  bool _isRedZone = false;
  std::shared_ptr<platform::tween::Sequence> _pulseSequence;
};

class LevelProgressHUD final : public View {
 public:
  void Bind(platform::gui::Image* icon, platform::gui::Image* fill, platform::gui::Label* count);

  void SetIcon(const std::string& spriteKey);
  // "found/count" and the bar at found / count (empty for no items).
  void SetLevelProgress(int found, int count);
  const std::string& CountText() const;
  float Fill() const;

 private:
  platform::Ref<platform::gui::Image> _icon;
  platform::Ref<platform::gui::Image> _fill;
  platform::Ref<platform::gui::Label> _count;
};

}  // namespace game
