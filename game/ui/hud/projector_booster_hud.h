#pragma once
// ProjectorBoosterHUD: the projector booster's button. While a projector shines the button shows its
// timer in place of the stock badge and cannot be pressed.
//
//   button.ShowTimer(10.0f);   // "10", full timer fill, the badge fades out, the button dims
//   button.HideTimer();        // the badge comes back and the button can be pressed again
//
// Template children bound by name, besides the booster button's own: Counter (with a CanvasGroup),
// Timer (CanvasGroup), Timer/TimerText (Label), Timer/TimerFill (Image, filled). Main thread only.
#include "game/ui/hud/booster_hud.h"
#include "platform/base/ref.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"

namespace game {

class ProjectorBoosterHUD final : public BoosterHUD {
 public:
  static constexpr float kFadeSeconds = 0.33f;

  void BindTimer(platform::gui::CanvasGroup* counterGroup, platform::gui::CanvasGroup* timer,
                 platform::gui::Label* timerText, platform::gui::Image* timerFill);

  void ShowTimer(float duration);
  void HideTimer();

 private:
  void FadeTimer(float timerAlpha);

  platform::Ref<platform::gui::CanvasGroup> _counterGroup;
  platform::Ref<platform::gui::CanvasGroup> _timer;
  platform::Ref<platform::gui::Label> _timerText;
  platform::Ref<platform::gui::Image> _timerFill;
};

}  // namespace game
