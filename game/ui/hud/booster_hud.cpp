/*
 * Shows a booster's stock on its button and passes on the clicks that are allowed. A change of the
 * record runs UpdateUI, which draws the stocked look itself and leaves the empty one to
 * RefreshEmptyLook; Interactable goes straight to the latter, so the two callers agree on the
 * empty look. Missing data counts as empty stock, and unbound parts are skipped.
 */
#include "game/ui/hud/booster_hud.h"

#include "game/core/utils/engine/tween_extensions.h"
#include "platform/base/bind_weak.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

void BoosterHUD::Bind(UIButtonComponent* button, platform::gui::Image* background, platform::gui::Image* icon,
                      platform::gui::Image* counter, platform::gui::Label* countText,
                      platform::scene::GameObject* countIcon) {
  _button = button;
  _background = background;
  _icon = icon;
  _counter = counter;
  _countText = countText;
  _countIcon = countIcon;
  // Dropped even when the new button is null, so a button bound earlier no longer raises clicks
  // here.
  _clicked.Disconnect();
  if (button) _clicked = button->OnButtonClicked.Subscribe(platform::BindWeak(this, &BoosterHUD::OnButtonClick));
}

void BoosterHUD::SetData(std::shared_ptr<storage::BoosterData> data, game::BoosterType type) {
  // The old record is let go first, so its later changes cannot redraw a button that now shows
  // another one.
  _changed.Disconnect();
  _data = std::move(data);
  _boosterType = type;
  if (_data) _changed = _data->OnChanged.Subscribe(platform::BindWeak(this, &BoosterHUD::UpdateUI));
  UpdateUI();
}

void BoosterHUD::UpdateUI() {
  if (IsEmpty()) {
    if (auto* text = _countText.Get()) text->gameObject().SetActive(false);
    if (auto* plus = _countIcon.Get()) plus->SetActive(true);
    RefreshEmptyLook();
    return;
  }
  // Background, icon and counter are all set again here because the empty look may have dimmed
  // them.
  if (auto* background = _background.Get()) background->SetSprite(kBackgroundEnable);
  if (auto* icon = _icon.Get()) icon->SetColor(kIconEnable);
  if (auto* counter = _counter.Get()) counter->SetSprite(kCounterYellow);
  if (auto* plus = _countIcon.Get()) plus->SetActive(false);
  if (auto* text = _countText.Get()) {
    text->gameObject().SetActive(true);
    const int32_t stock = _data->ItemsCount();
    // A stock of 99 reads "99", and 100 reads "+99".
    text->SetText(stock >= 100 ? std::string("+99") : std::to_string(stock));
  }
}

void BoosterHUD::Interactable(bool trigger) {
  // Kept even while there is stock, when it changes nothing on screen; it decides the look and the
  // clicks once the stock runs out.
  _isInteractable = trigger;
  RefreshEmptyLook();
}

void BoosterHUD::RefreshEmptyLook() {
  if (!IsEmpty()) return;
  if (auto* background = _background.Get()) background->SetSprite(_isInteractable ? kBackgroundEnable : kBackgroundDisable);
  if (auto* icon = _icon.Get()) icon->SetColor(_isInteractable ? kIconEnable : kIconDisable);
  if (auto* counter = _counter.Get()) counter->SetSprite(_isInteractable ? kCounterGreen : kCounterGray);
}

void BoosterHUD::EnablePulse(bool trigger) {
  // Any earlier pulse goes first, so enabling twice does not stack two, and the scale returns to 1
  // in case it was caught mid-pulse.
  if (_pulseSequence && _pulseSequence->IsActive()) _pulseSequence->Kill(false);
  _pulseSequence.reset();
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  if (!trigger) return;
  auto pulse = platform::tween::Sequence::Create();
  pulse->AppendCallback([self = platform::Ref<BoosterHUD>(this)] {
    // The pulse is started from the callback, not appended, so the sequence's own length is just
    // the interval.
    if (self) TweenExtensions::DoPulse(self->transform());
  });
  pulse->AppendInterval(kPulseIntervalSeconds);
  pulse->SetLoops(-1, platform::tween::LoopType::Yoyo);
  pulse->SetTarget(transform());
  _pulseSequence = pulse;
}

void BoosterHUD::OnButtonClick() {
  if (_isBlocked) return;
  // With stock the interactable flag is not consulted; an empty but interactable button still
  // raises the click.
  if (IsEmpty() && !_isInteractable) return;
  OnButtonClicked.Raise();
}

std::string BoosterHUD::CountText() const {
  auto* text = _countText.Get();
  // A hidden label may still hold the last count, so it reads as an empty string.
  return text && text->gameObject().ActiveSelf() ? text->Text() : std::string();
}

bool BoosterHUD::IsCountIconShown() const { return _countIcon && _countIcon->ActiveSelf(); }

std::string BoosterHUD::CounterSprite() const { return _counter ? _counter->Sprite() : std::string(); }

std::string BoosterHUD::BackgroundSprite() const { return _background ? _background->Sprite() : std::string(); }

void BoosterHUD::OnDestroy() {
  _changed.Disconnect();
  _clicked.Disconnect();
  // The pulse repeats without end, so it is stopped here along with the subscriptions.
  if (_pulseSequence && _pulseSequence->IsActive()) _pulseSequence->Kill(false);
}

}  // namespace game
