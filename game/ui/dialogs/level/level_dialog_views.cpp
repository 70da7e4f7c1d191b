/*
 * Implements the widget side of the four level-end dialogs. Bind stores the widgets and links
 * their buttons to the click methods, which raise events for the view model; the setters carry the
 * view model's decisions back to the widgets. In the two dialogs whose ad button needs a ready ad,
 * the interactable and ready flags are kept apart and combined whenever either changes, so the
 * setters may come in either order.
 */
#include "game/ui/dialogs/level/level_dialog_views.h"

#include <algorithm>

#include "platform/base/bind_weak.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

void SetActive(platform::scene::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetButton(platform::gui::Button* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

// Shows or hides the whole button object, whereas SetButton leaves it visible and only changes
// whether it takes taps.
void SetButtonObject(platform::gui::Button* button, bool active) {
  if (button) button->gameObject().SetActive(active);
}

void SetScale(platform::scene::Transform* node, float scale) {
  if (node) node->SetLocalScale({scale, scale, scale});
}

}  // namespace

// Connections add up until Clear, so linking the same button twice would run its click twice per
// tap.
void DialogButtonLinks::Link(platform::gui::Button* button, std::function<void()> click) {
  if (!button) return;
  _connections += button->OnClick.Subscribe(std::move(click));
}

// FinishRegularDialog

void FinishRegularDialog::Bind(Widgets widgets) {
  _widgets = std::move(widgets);
  // Drops the links of an earlier Bind, so a second Bind does not leave old buttons raising clicks
  // or double the new ones.
  _links.Clear();
  _links.Link(_widgets.Blank, platform::BindWeak(this, &FinishRegularDialog::OnBlankButtonClick));
  _links.Link(_widgets.AdButton, platform::BindWeak(this, &FinishRegularDialog::OnAdButtonClick));
  _links.Link(_widgets.ContinueButton, platform::BindWeak(this, &FinishRegularDialog::OnGoButtonClick));
  // Both exit buttons raise the same event; the view model can't tell which was tapped.
  for (auto* exit : {_widgets.ExitButton, _widgets.ExitButtonWhenFull}) {
    _links.Link(exit, platform::BindWeak(this, &FinishRegularDialog::OnExitButtonClick));
  }
}

void FinishRegularDialog::Show(Action callback) {
  // What BeginShow hands back is held until the new fade is set up, and only then finished, so its
  // completion finds this show already under way.
  auto stopped = BeginShow();
  auto sequence = platform::tween::Sequence::Create();
  auto fade = Fade(1.0f, kShowSeconds);
  fade->SetEase(platform::tween::Ease::OutQuart);
  sequence->Append(fade);
  PlayShow(sequence, std::move(callback));
  FinishStopped(std::move(stopped));
}

// ExitButtonWhenFull is not touched here. EnableButtons(true) after SetToFull would bring the
// continue and exit buttons back beside it, so call SetToFull last.
void FinishRegularDialog::EnableButtons(bool trigger) {
  SetButtonObject(_widgets.AdButton, trigger);
  SetButtonObject(_widgets.ContinueButton, trigger);
  SetButtonObject(_widgets.ExitButton, trigger);
}

void FinishRegularDialog::Interactable(bool trigger) {
  // Remembered because the ad button also depends on the ad: with trigger true and no ad ready,
  // the other buttons turn on and the ad button stays off until SetAdReady(true).
  _interactable = trigger;
  SetButton(_widgets.ContinueButton, trigger);
  SetButton(_widgets.ExitButton, trigger);
  SetButton(_widgets.ExitButtonWhenFull, trigger);
  ApplyAdButton();
}

void FinishRegularDialog::SetAdReady(bool ready) {
  _adReady = ready;
  ApplyAdButton();
}

void FinishRegularDialog::ApplyAdButton() {
  const bool on = _interactable && _adReady;
  SetButton(_widgets.AdButton, on);
  if (_widgets.AdButtonLook) _widgets.AdButtonLook->Interactable(on);
}

// Shows one item and hides the rest; an index outside the list, such as -1, hides them all.
void FinishRegularDialog::SetCharacter(int index) {
  for (size_t i = 0; i < _widgets.CharacterItems.size(); ++i) {
    if (auto* fill = _widgets.CharacterItems[i]) {
      // The stored image is only the item's fill, so the parent is switched to take the whole item
      // along; without a parent the image itself is switched.
      auto* item = fill->transform().Parent();
      auto& object = item ? item->gameObject() : fill->gameObject();
      object.SetActive(static_cast<int>(i) == index);
    }
  }
}

void FinishRegularDialog::SetCharacterFillAmount(int index, float fillAmount) {
  if (index >= 0 && index < static_cast<int>(_widgets.CharacterItems.size())) {
    // The image is filled with the part still missing: progress 0.25 gives a fill of 0.75, and
    // progress 1 gives 0.
    if (auto* fill = _widgets.CharacterItems[static_cast<size_t>(index)]) fill->SetFillAmount(1.0f - fillAmount);
  }
  // Exact equality: only the fill's end value counts as full.
  const bool full = fillAmount == 1.0f;
  // Both effects follow the amount alone, even when the index is out of range. At 0.99 they are
  // off; at 1 they come on.
  SetActive(_widgets.StarsEffect, full);
  SetActive(_widgets.ShineAnimalEffect, full);
  if (full && _widgets.ShineAnimalEffect) {
    auto& shine = _widgets.ShineAnimalEffect->transform();
    // Starts from zero so the effect grows in on each call with a full amount, reaching 0.8 in
    // 0.33 seconds.
    SetScale(&shine, 0.0f);
    platform::tween::ScaleTo(shine, 0.8f, 0.33f)->SetEase(platform::tween::Ease::OutQuart);
  }
}

// Swaps the continue and exit buttons for the single exit used at full progress. The ad button is
// left as it is.
void FinishRegularDialog::SetToFull() {
  SetButtonObject(_widgets.ContinueButton, false);
  SetButtonObject(_widgets.ExitButtonWhenFull, true);
  SetButtonObject(_widgets.ExitButton, false);
}

// FinishStuffDialog

void FinishStuffDialog::Bind(platform::scene::Transform* animationZone, platform::scene::Transform* shine,
                             platform::gui::Button* exitButton) {
  _animationZone = animationZone;
  _shine = shine;
  _exitButton = exitButton;
  _links.Clear();
  _links.Link(exitButton, platform::BindWeak(this, &FinishStuffDialog::OnExitButtonClick));
}

void FinishStuffDialog::Interactable(bool trigger) { SetButton(_exitButton.Get(), trigger); }

void FinishStuffDialog::PlayShine() {
  auto* shine = _shine.Get();
  if (!shine) return;
  // Reset first, so a repeated show replays the bounce from nothing instead of from the size left
  // by the last one.
  SetScale(shine, 0.0f);
  platform::tween::ScaleTo(*shine, 1.0f, kShineSeconds)->SetEase(platform::tween::Ease::OutBounce);
}

platform::Vector3 FinishStuffDialog::GetWorldShinePoint() const {
  auto* zone = _animationZone.Get();
  // Without a zone the dialog's own position serves as the target.
  if (!zone) return transform().Position();
  const platform::Vector3 position = zone->Position();
  const platform::Vector2 point = zone->TransformPoint(platform::Vector2{position.x, position.y});
  return {point.x, point.y, position.z};
}

// FailDialog

void FailDialog::Bind(Widgets widgets) {
  _widgets = std::move(widgets);
  _links.Clear();
  _links.Link(_widgets.ContinueButton, platform::BindWeak(this, &FailDialog::OnContinueButtonClick));
  _links.Link(_widgets.RestartButton, platform::BindWeak(this, &FailDialog::OnRestartButtonClick));
}

// Exactly one of the two blocks is active after the call, so the order of earlier calls does not
// matter.
void FailDialog::Setup(bool isInfinity) {
  SetActive(_widgets.GiveUpBlock, isInfinity);
  SetActive(_widgets.GiveUpWithFineBlock, !isInfinity);
}

void FailDialog::Interactable(bool trigger) {
  SetButton(_widgets.RestartButton, trigger);
  SetButton(_widgets.ContinueButton, trigger);
}

void FailDialog::SetContinueText(const std::string& text) {
  if (_widgets.ContinueText) _widgets.ContinueText->SetText(text);
}

void FailDialog::SetContinueReady(bool ready) {
  // The look only tells the player; the button still takes the tap.
  if (_widgets.ContinueButtonLook) _widgets.ContinueButtonLook->Interactable(ready);
}

// FailStuffDialog

void FailStuffDialog::Bind(platform::gui::Label* adText, platform::gui::Button* adButton,
                           platform::gui::Button* exitButton) {
  _adText = adText;
  _adButton = adButton;
  // Looked up on the button's own object; without a button there is no look, and ApplyAdButton
  // skips both.
  _adButtonLook = adButton ? adButton->gameObject().GetComponent<UIAdButtonComponent>() : nullptr;
  _exitButton = exitButton;
  _links.Clear();
  _links.Link(adButton, platform::BindWeak(this, &FailStuffDialog::OnAdButtonClick));
  _links.Link(exitButton, platform::BindWeak(this, &FailStuffDialog::OnExitButtonClick));
}

void FailStuffDialog::Interactable(bool trigger) {
  _interactable = trigger;
  // Exit depends on the trigger alone, so the player can leave even when no ad is ready.
  SetButton(_exitButton.Get(), trigger);
  ApplyAdButton();
}

void FailStuffDialog::SetAdText(const std::string& text) {
  if (auto* label = _adText.Get()) label->SetText(text);
}

void FailStuffDialog::SetAdReady(bool ready) {
  _adReady = ready;
  ApplyAdButton();
}

void FailStuffDialog::ApplyAdButton() {
  // Both flags must hold: an ad that becomes ready while the dialog is not interactable is
  // remembered, and the button turns on at the next Interactable(true).
  const bool on = _interactable && _adReady;
  SetButton(_adButton.Get(), on);
  if (auto* look = _adButtonLook.Get()) look->Interactable(on);
}

}  // namespace game
