#include "game/ui/menu/ui_tab_button.h"

#include "platform/base/bind_weak.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

using platform::tween::To;

std::shared_ptr<platform::tween::Tween> FadeImage(platform::Ref<platform::gui::Image> image, float to, float seconds) {
  return To([image] { return image ? image->Color().a : 0.0f; },
            [image](float a) {
              if (image) image->SetColor(image->Color().WithAlpha(a));
            },
            to, seconds);
}

std::shared_ptr<platform::tween::Tween> Resize(platform::Ref<platform::gui::RectTransform> rect, platform::Vector2 to,
                                               float seconds) {
  return To([rect] { return rect ? rect->SizeDelta() : platform::Vector2{}; },
            [rect](platform::Vector2 v) {
              if (rect) rect->SetSizeDelta(v);
            },
            to, seconds);
}

}  // namespace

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
  const bool active = !_isLocked && _isActive;
  _isActiveNow = active;
  _isActive = active;
  if (auto* rect = gameObject().GetComponent<platform::gui::RectTransform>()) {
    rect->SetSizeDelta(active ? _activeSize : _pasiveSize);
  }
  if (!_isLocked && _icon) _icon->SetSizeDelta(active ? _iconActiveSize : _iconPasiveSize);
  if (_icon) _icon->SetAnchoredPosition({0.0f, active ? kActiveIconY : 0.0f});
  if (_iconEnable) _iconEnable->SetColor(_iconEnable->Color().WithAlpha(active ? 1.0f : 0.0f));
  if (_iconDisable) _iconDisable->SetColor(_iconDisable->Color().WithAlpha(active ? 0.0f : 1.0f));
  if (_text) _text->SetColor(_text->Color().WithAlpha(active ? 1.0f : 0.0f));
  if (_background) _background->SetSprite(active ? _backgroundActive : _backgroundInactive);
  if (_locker) _locker->SetActive(_isLocked);
  if (_alert) _alert->SetLocalScale({0.0f, 0.0f, 0.0f});
}

void UITabButton::Select() {
  if (_isLocked) return;
  _isActiveNow = true;
  if (_background && !_backgroundActive.empty()) _background->SetSprite(_backgroundActive);
  Animate(true);
  if (_alert && _isNotificationProcess) {
    platform::Ref<platform::scene::Transform> alert = _alert;
    auto shrink = To([alert] { return alert ? alert->LocalScale() : platform::Vector3{}; },
                     [alert](platform::Vector3 s) {
                       if (alert) alert->SetLocalScale(s);
                     },
                     platform::Vector3{0.0f, 0.0f, 0.0f}, kAlertSeconds);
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
  if (_sequence) _sequence->Kill(true);
  auto sequence = platform::tween::Sequence::Create();
  platform::Ref<platform::gui::RectTransform> rect = gameObject().GetComponent<platform::gui::RectTransform>();
  sequence->Append(Resize(rect, active ? _activeSize : _pasiveSize, kSizeSeconds));
  if (_icon) {
    sequence->Join(Resize(_icon, active ? _iconActiveSize : _iconPasiveSize, kSizeSeconds));
    platform::Ref<platform::gui::RectTransform> icon = _icon;
    sequence->Join(To([icon] { return icon ? icon->AnchoredPosition() : platform::Vector2{}; },
                      [icon](platform::Vector2 p) {
                        if (icon) icon->SetAnchoredPosition(p);
                      },
                      platform::Vector2{0.0f, active ? kActiveIconY : 0.0f}, kSizeSeconds));
  }
  if (_iconEnable) sequence->Join(FadeImage(_iconEnable, active ? 1.0f : 0.0f, kSizeSeconds));
  if (_iconDisable) sequence->Join(FadeImage(_iconDisable, active ? 0.0f : 1.0f, kSizeSeconds));
  if (_text) {
    platform::Ref<platform::gui::Label> text = _text;
    sequence->Join(To([text] { return text ? text->Color().a : 0.0f; },
                      [text](float a) {
                        if (text) text->SetColor(text->Color().WithAlpha(a));
                      },
                      active ? 1.0f : 0.0f, kCaptionSeconds));
  }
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

void UITabButton::Notify() {
  if (!_alert) return;
  _alert->SetLocalScale({0.0f, 0.0f, 0.0f});
  platform::Ref<platform::scene::Transform> alert = _alert;
  To([alert] { return alert ? alert->LocalScale() : platform::Vector3{}; },
     [alert](platform::Vector3 s) {
       if (alert) alert->SetLocalScale(s);
     },
     platform::Vector3{1.0f, 1.0f, 1.0f}, kAlertSeconds)
      ->SetTarget(*this);
  OnNotified.Raise();
  _isNotificationProcess = true;
}

}  // namespace game
