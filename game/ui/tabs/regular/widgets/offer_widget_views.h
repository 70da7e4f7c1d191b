#pragma once
// The offer widgets of the main tab's offer area: a small button that reopens a declined offer, with
// an attention badge (alarm) that pops in when the widget shows and goes with the first press.
// NewbieSetWidget also shows the sale's countdown.
//
//   widget.Show(cb);                          // badge at scale 0; the widget pops in, then the badge
//                                             // grows to 1 in 0.33 s (cb runs when the pop ends)
//   auto c = widget.OnButtonClicked.Subscribe(...);
//
// Template: child Window/Button, optional reference "alarm" (the badge) and, for the newbie set,
// child Window/Timer. Main thread only.
#include "game/ui/kit/i_ui_view.h"
#include "game/ui/kit/ui_view.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/button.h"
#include "platform/gui/label.h"
#include "platform/scene/transform.h"

namespace game {

class UIViewQuartWidget : public UIViewQuart, public IViewWidget {};

class AlertWidget : public UIViewQuartWidget {
 public:
  static constexpr float kAlarmSeconds = 0.33f;

  platform::Event<> OnButtonClicked;

  void Bind(platform::gui::Button* button, platform::scene::Transform* alarm);
  void Show(Action callback) override;
  platform::scene::Transform* Alarm() const { return _alarm.Get(); }
  void OnButtonClick();

 private:
  platform::Ref<platform::scene::Transform> _alarm;
  platform::ScopedConnection _click;
};

class InfinityLivesWidget final : public AlertWidget {};
class MoreHintsWidget final : public AlertWidget {};

class NewbieSetWidget final : public AlertWidget {
 public:
  void SetTimer(platform::gui::Label* timer) { _timer = timer; }
  platform::gui::Label* Timer() const { return _timer.Get(); }

 private:
  platform::Ref<platform::gui::Label> _timer;
};

}  // namespace game
