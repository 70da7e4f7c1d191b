#pragma once
// The regular level's HUD elements on the game screen: the countdown pill and the found-items bar.
//
//   timer.SetTimerZone(levelTimer.IsTimerInRedZone());   // every frame
//   timer.SetTime(levelTimer.GetRemainingTime());
//   timer.DoPenalty();                                   // a miss: a punch and a red flash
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

namespace game {

class LevelTimerHUD final : public View {
 public:
  static constexpr platform::Color kNormalText{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr platform::Color kRedZoneText{1.0f, 0.86f, 0.82f, 1.0f};
  static constexpr float kPenaltySeconds = 0.3f;

  void Bind(platform::gui::Image* redZone, platform::gui::Label* time);

  // In the red zone the pill turns red and the figures pale; out of it, back to normal.
  void SetTimerZone(bool isRedZone);
  bool IsRedZone() const { return _isRedZone; }
  void SetTime(const std::string& text);
  const std::string& Time() const;
  void DoPenalty();

 private:
  platform::Ref<platform::gui::Image> _redZone;
  platform::Ref<platform::gui::Label> _time;
  bool _isRedZone = false;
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
