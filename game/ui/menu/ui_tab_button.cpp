/*
 * Draws a tab button's active, inactive and locked looks. Awake sets the starting look at once,
 * while Select and Deselect change the sprite immediately and animate the rest through one shared
 * sequence. Locking only sets a flag and shows the locker, but that flag makes both Select and
 * Deselect return early. Notify pops up the alert, which the next accepted Select shrinks away.
 */
#include "game/ui/menu/ui_tab_button.h"

#include "platform/base/bind_weak.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void UITabButton::Bind(platform::gui::Image* background, platform::gui::RectTransform* icon,
                       platform::gui::Image* iconEnable, platform::gui::Image* iconDisable, platform::gui::Label* text,
                       platform::scene::GameObject* locker, platform::scene::Transform* alert) {
  _background = background;
  _icon = icon;
  _iconEnable = iconEnable;
  _iconDisable = iconDisable;
  _text = text;
  _locker = locker;
  _alert = alert;
}

void UITabButton::Awake() {
  // A lock wins over the configured state: a button set both locked and active starts inactive,
  // and _isActive is rewritten to match.
  const bool active = !_isLocked && _isActive;
  _isActiveNow = active;
  _isActive = active;
  if (auto* rect = gameObject().GetComponent<platform::gui::RectTransform>()) {
    rect->SetSizeDelta(active ? _activeSize : _pasiveSize);
  }
  // A locked button keeps the icon size it already has.
  if (!_isLocked && _icon) _icon->SetSizeDelta(active ? _iconActiveSize : _iconPasiveSize);
  if (_icon) _icon->SetAnchoredPosition({0.0f, active ? kActiveIconY : 0.0f});
  if (_iconEnable) _iconEnable->SetColor(_iconEnable->Color().WithAlpha(active ? 1.0f : 0.0f));
  if (_iconDisable) _iconDisable->SetColor(_iconDisable->Color().WithAlpha(active ? 0.0f : 1.0f));
  if (_text) _text->SetColor(_text->Color().WithAlpha(active ? 1.0f : 0.0f));
  if (_background) _background->SetSprite(active ? _backgroundActive : _backgroundInactive);
  if (_locker) _locker->SetActive(_isLocked);
  // The alert is hidden by zero scale, which is also the value Notify grows it from.
  if (_alert) _alert->SetLocalScale({0.0f, 0.0f, 0.0f});
}

void UITabButton::Select() {
  if (_isLocked) return;
  _isActiveNow = true;
  // An empty sprite key leaves the present sprite in place.
  if (_background && !_backgroundActive.empty()) _background->SetSprite(_backgroundActive);
  Animate(true);
  if (_alert && _isNotificationProcess) {
    auto shrink = platform::tween::ScaleTo(*_alert, 0.0f, kAlertSeconds);
    // The flag is cleared only once the shrink completes, through a weak binding, so the callback
    // does not rely on the button still existing.
    shrink->SetTarget(*this).OnComplete(
        platform::BindWeak(this, [](UITabButton& button) { button._isNotificationProcess = false; }));
  }
}

void UITabButton::Deselect() {
  if (_isLocked) return;
  _isActiveNow = false;
  if (_background && !_backgroundInactive.empty()) _background->SetSprite(_backgroundInactive);
  Animate(false);
}

void UITabButton::Animate(bool active) {
  // The previous sequence is ended first, so that quick switches do not leave two sequences
  // driving the same sizes and alphas.
  if (_sequence) _sequence->Kill(true);
  auto sequence = platform::tween::Sequence::Create();
  if (auto* rect = gameObject().GetComponent<platform::gui::RectTransform>()) {
    sequence->Append(platform::tween::SizeTo(*rect, active ? _activeSize : _pasiveSize, kSizeSeconds));
  } else {
    // The interval stands in for the size tween, giving the joined tweens below a step of the same
    // length to run beside.
    sequence->AppendInterval(kSizeSeconds);
  }
  if (auto* icon = _icon.Get()) {
    sequence->Join(platform::tween::SizeTo(*icon, active ? _iconActiveSize : _iconPasiveSize, kSizeSeconds));
    sequence->Join(platform::tween::AnchorMoveTo(*icon, {0.0f, active ? kActiveIconY : 0.0f}, kSizeSeconds));
  }
  if (auto* image = _iconEnable.Get()) {
    sequence->Join(platform::tween::FadeTo(*image, active ? 1.0f : 0.0f, kSizeSeconds));
  }
  if (auto* image = _iconDisable.Get()) {
    // The two icons cross-fade: the disabled one goes to 0 as the enabled one goes to 1, and the
    // reverse on deselect.
    sequence->Join(platform::tween::FadeTo(*image, active ? 0.0f : 1.0f, kSizeSeconds));
  }
  if (auto* text = _text.Get()) sequence->Join(platform::tween::FadeTo(*text, active ? 1.0f : 0.0f, kCaptionSeconds));
  sequence->SetTarget(*this);
  _sequence = sequence;
}

void UITabButton::Lock() {
  _isLocked = true;
  if (_locker) _locker->SetActive(true);
}

void UITabButton::Unlock() {
  _isLocked = false;
  if (_locker) _locker->SetActive(false);
}

// With no alert bound, nothing happens and OnNotified is not raised. Otherwise the scale restarts
// from zero, so a repeated call replays the pop.
void UITabButton::Notify() {
  if (!_alert) return;
  _alert->SetLocalScale({0.0f, 0.0f, 0.0f});
  platform::tween::ScaleTo(*_alert, 1.0f, kAlertSeconds)->SetTarget(*this);
  OnNotified.Raise();
  _isNotificationProcess = true;
}

}  // namespace game
