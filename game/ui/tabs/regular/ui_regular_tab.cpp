/*
 * Stores the tab's parts and turns the play button's click into the tab's own event; Bind has to
 * precede Awake, which subscribes only if a button is already set.
 */
#include "game/ui/tabs/regular/ui_regular_tab.h"

#include "platform/base/bind_weak.h"

namespace game {

void UIRegularTab::Bind(const Parts& parts) {
  _playButton = parts.playButton;
  _lvlText = parts.lvlText;
  _polaroid = parts.polaroid;
  _progression = parts.progression;
  _offerContent = parts.offerContent;
}

void UIRegularTab::Awake() {
  UITab::Awake();
  if (_playButton) {
    _playClicked = _playButton->OnButtonClicked.Subscribe(platform::BindWeak(this, &UIRegularTab::OnStartButtonClick));
  }
}

void UIRegularTab::OnDestroy() {
  _playClicked.Disconnect();
  UITab::OnDestroy();
}

}  // namespace game
