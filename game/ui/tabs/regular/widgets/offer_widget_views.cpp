/*
 * Pops the attention badge in after the widget's own show animation and shrinks it on a press,
 * then passes the press on as an event.
 */
#include "game/ui/tabs/regular/widgets/offer_widget_views.h"

#include "platform/base/bind_weak.h"
#include "platform/tween/transform_tweens.h"

namespace game {

void AlertWidget::Bind(platform::gui::Button* button, platform::scene::Transform* alarm) {
  _alarm = alarm;
  // Rebinding drops the old button first, so a press is not raised twice.
  _click.Disconnect();
  if (button) _click = button->OnClick.Subscribe(platform::BindWeak(this, &AlertWidget::OnButtonClick));
}

void AlertWidget::Show(Action callback) {
  if (auto* alarm = _alarm.Get()) alarm->SetLocalScale({0, 0, 0});
  UIViewQuart::Show(platform::BindWeak(this, [callback = std::move(callback)](AlertWidget& widget) {
    if (auto* alarm = widget._alarm.Get()) platform::tween::ScaleTo(*alarm, {1, 1, 1}, kAlarmSeconds);
    if (callback) callback();
  }));
}

void AlertWidget::OnButtonClick() {
  if (auto* alarm = _alarm.Get()) {
    const auto s = alarm->LocalScale();
    // Squared distance from full scale: a badge still growing, or already at 0 (d = 3), is left
    // alone.
    const float d = (s.x - 1) * (s.x - 1) + (s.y - 1) * (s.y - 1) + (s.z - 1) * (s.z - 1);
    if (d < 1e-10f) platform::tween::ScaleTo(*alarm, {0, 0, 0}, kAlarmSeconds);
  }
  OnButtonClicked.Raise();
}

}  // namespace game
