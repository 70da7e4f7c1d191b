#include "game/ui/hud/projector_booster_hud.h"

#include <cmath>
#include <string>

#include "platform/tween/gui_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void ProjectorBoosterHUD::BindTimer(platform::gui::CanvasGroup* counterGroup, platform::gui::CanvasGroup* timer,
                                    platform::gui::Label* timerText, platform::gui::Image* timerFill) {
  _counterGroup = counterGroup;
  _timer = timer;
  _timerText = timerText;
  _timerFill = timerFill;
}

void ProjectorBoosterHUD::ShowTimer(float duration) {
  Interactable(false);
  // Whole seconds, rounded up: a timer never reads 0 while the projector still shines.
  if (auto* text = _timerText.Get()) text->SetText(std::to_string(static_cast<int>(std::ceil(duration))));
  if (auto* fill = _timerFill.Get()) fill->SetFillAmount(1.0f);
  FadeTimer(1.0f);
}

void ProjectorBoosterHUD::HideTimer() {
  Interactable(true);
  FadeTimer(0.0f);
}

void ProjectorBoosterHUD::FadeTimer(float timerAlpha) {
  namespace tw = platform::tween;
  // A show and a hide in quick succession: the later one takes over the fades.
  if (auto* timer = _timer.Get()) {
    tw::KillTweensOf(*timer);
    tw::FadeTo(*timer, timerAlpha, kFadeSeconds)->SetEase(tw::Ease::OutQuart);
  }
  if (auto* counter = _counterGroup.Get()) {
    tw::KillTweensOf(*counter);
    tw::FadeTo(*counter, 1.0f - timerAlpha, kFadeSeconds)->SetEase(tw::Ease::OutQuart);
  }
}

}  // namespace game
