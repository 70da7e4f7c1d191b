/*
 * Stores the bound parts and turns play button clicks into the tab's own start event. Bind must
 * precede Awake, which subscribes only when a button is set; OnDestroy disconnects before the base
 * teardown.
 */
#include "game/ui/tabs/regular/ui_regular_tab.h"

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
    platform::Ref<UIRegularTab> self = this;
    _playClicked = _playButton->OnButtonClicked.Subscribe([self] {
      if (self) self->OnStartButtonClick();
    });
  }
}

void UIRegularTab::OnDestroy() {
  _playClicked.Disconnect();
  UITab::OnDestroy();
}

}  // namespace game
