/*
 * Shows the lives indicator in one of three fixed combinations of its parts. The SetStateTo
 * methods hand their combination to SetStates, which also reprints the count, while the timer's
 * text arrives separately through SetTimerText. A click on the button is passed on as
 * OnLivesButtonClicked.
 */
#include "game/ui/hud/ui_lives.h"

#include "platform/base/bind_weak.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"

namespace game {

namespace {
void SetActive(platform::scene::GameObject* node, bool on) {
  if (node) node->SetActive(on);
}
void SetActive(platform::gui::Label* label, bool on) {
  if (label) label->gameObject().SetActive(on);
}
}  // namespace

void UILives::Bind(const Parts& parts) {
  _heart = parts.heart;
  _heartInfinity = parts.heartInfinity;
  _plus = parts.plus;
  _livesCount = parts.livesCount;
  _livesAll = parts.livesAll;
  _timer = parts.timer;
  _livesButton = parts.livesButton;
}

// Bind has to run before this: with no button yet, the click is not connected and nothing here
// tries again.
void UILives::Awake() {
  if (!_livesButton) return;
  _buttonClicked = _livesButton->OnButtonClicked.Subscribe(platform::BindWeak(this, &UILives::OnLivesButtonClick));
}

void UILives::OnDestroy() { _buttonClicked.Disconnect(); }

// Stores the source without touching the label, which changes at the next SetStateTo call.
void UILives::SetData(std::function<int32_t()> livesCount, int32_t maxLives) {
  _count = std::move(livesCount);
  _maxLives = maxLives;
}

void UILives::SetTimerText(const std::string& text) {
  if (_timer) _timer->SetText(text);
}

void UILives::SetStates(bool heart, bool infinity, bool count, bool plus, bool all, bool timer) {
  SetActive(_heart.Get(), heart);
  SetActive(_heartInfinity.Get(), infinity);
  SetActive(_livesCount.Get(), count);
  SetActive(_plus.Get(), plus);
  SetActive(_livesAll.Get(), all);
  SetActive(_timer.Get(), timer);
  // With a callback returning 3 and a maximum of 5 this prints "3"; without the callback, "5".
  if (_livesCount) _livesCount->SetText(platform::Format("{0}", _count ? _count() : _maxLives));
}

void UILives::SetStateToFull() {
  _isInfinity = false;
  SetStates(true, false, true, false, true, false);
}

void UILives::SetStateToNotFull() {
  _isInfinity = false;
  SetStates(true, false, true, true, false, true);
}

void UILives::SetStateToInfinity() {
  _isInfinity = true;
  SetStates(false, true, false, false, false, true);
}

}  // namespace game
