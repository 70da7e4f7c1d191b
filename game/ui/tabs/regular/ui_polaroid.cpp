/*
 * Shows a picture's progress as one fraction and animates the decorations around it. SetFillAmount
 * is the centre: from the clamped fraction it sets the grey cover, the bar and the height of the
 * shine line, and its first call with a shine also starts the line's endless pulse. DoStuffScale
 * and HideShine form a pair, the first switching the stuff shine on and growing it, the second
 * shrinking it and switching it off; both return sequences for the caller to play.
 */
#include "game/ui/tabs/regular/ui_polaroid.h"

#include <algorithm>

#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void UIPolaroid::Bind(const Parts& parts) {
  _image = parts.image;
  _imageGrey = parts.imageGrey;
  _shine = parts.shine;
  _bar = parts.bar;
  _barCount = parts.barCount;
  _iconStuff = parts.iconStuff;
  _stuffShine = parts.stuffShine;
  _room = parts.room;
  _inDevelop = parts.inDevelop;
}

void UIPolaroid::Awake() {
  if (_stuffShine) _stuffShine->SetActive(false);
}

void UIPolaroid::SetSprite(const std::string& sprite) {
  if (_image) _image->SetSprite(sprite);
  if (_imageGrey) _imageGrey->SetSprite(sprite);
}

void UIPolaroid::SetBarText(const std::string& text) {
  if (_barCount) _barCount->SetText(text);
}

void UIPolaroid::SetFillAmount(float fill) {
  _fill = std::clamp(fill, 0.0f, 1.0f);
  // The cover is the complement of the bar: a fill of 0.25 leaves 0.75 of the picture grey.
  if (_imageGrey) _imageGrey->SetFillAmount(1.0f - _fill);
  if (_bar) _bar->SetFillAmount(_fill);
  if (_imageGrey && _shine) {
    auto* grey = _imageGrey->gameObject().GetComponent<platform::gui::RectTransform>();
    auto* shine = _shine->gameObject().GetComponent<platform::gui::RectTransform>();
    if (grey && shine) {
      // The edge runs from the top of the picture (full) to its bottom (empty), in the picture's frame.
      const float height = grey->SizeDelta().y;
      // Half the height is added because the anchored position is taken as the picture's centre.
      // With height 200 at y = 0, top is 100 and bottom -100; a fill of 0.25 puts the line at 100
      // + 0.75 * -200 = -50, a quarter of the way up.
      const float top = grey->AnchoredPosition().y + height * 0.5f;
      const float bottom = top - height;
      const float y = top + std::clamp(1.0f - _fill, 0.0f, 1.0f) * (bottom - top);
      shine->SetAnchoredPosition({shine->AnchoredPosition().x, y});
    }
    // At exactly 0 or 1 there is no edge inside the picture to mark.
    _shine->gameObject().SetActive(_fill > 0.0f && _fill < 1.0f);
  }
  // A one-time latch: without it each fill update would stack another endless fade on the line.
  if (!_shineIdle && _shine) {
    _shineIdle = true;
    _shine->SetColor(_shine->Color().WithAlpha(1.0f));
    platform::tween::FadeTo(*_shine, kShineMinAlpha, kShinePeriod * 0.5f)
        ->SetLoops(platform::tween::Tween::kEndless, platform::tween::LoopType::Yoyo);
  }
}

void UIPolaroid::SetInDevelop(bool flag) {
  if (_room) _room->SetActive(!flag);
  if (_inDevelop) _inDevelop->SetActive(flag);
}

void UIPolaroid::PlayEnd() {
  if (!_shine) return;
  platform::tween::PunchScale(_shine->transform(), {0.2f, 0.2f, 0.0f}, 0.33f);
}

std::shared_ptr<platform::tween::Tween> UIPolaroid::DoStuffScale() {
  auto sequence = platform::tween::Sequence::Create();
  platform::Ref<platform::scene::Transform> shine = _stuffShine ? &_stuffShine->transform() : nullptr;
  if (shine) {
    // Zeroed before activation so it does not flash at its old size while the icon's steps run,
    // 0.4875 + 0.225 + 0.3 = 1.0125 s.
    shine->SetLocalScale({0.0f, 0.0f, 0.0f});
    shine->gameObject().SetActive(true);
  }
  if (auto* icon = _iconStuff.Get()) {
    sequence->Append(platform::tween::ScaleTo(*icon, {1.2f, 1.2f, 0.0f}, 0.4875f));
    sequence->Append(platform::tween::ScaleTo(*icon, {0.8f, 0.8f, 0.0f}, 0.225f));
    sequence->Append(platform::tween::ScaleTo(*icon, {1.0f, 1.0f, 0.0f}, 0.3f));
  }
  if (shine) sequence->Append(platform::tween::ScaleTo(*shine, 1.0f, 0.16f));
  return sequence;
}

std::shared_ptr<platform::tween::Tween> UIPolaroid::HideShine() {
  auto sequence = platform::tween::Sequence::Create();
  platform::Ref<platform::scene::Transform> shine = _stuffShine ? &_stuffShine->transform() : nullptr;
  if (shine) sequence->Append(platform::tween::ScaleTo(*shine, 0.0f, 0.33f));
  sequence->AppendCallback([shine] {
    // Checked again here, as the object can be destroyed while the shrink plays.
    if (shine) shine->gameObject().SetActive(false);
  });
  return sequence;
}

}  // namespace game
