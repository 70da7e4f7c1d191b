#pragma once
// NoInternetDialog: blocks the game while the device is offline; try again checks the connection, and
// the close button shows only when the player opened it from the settings.
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "platform/base/event.h"

namespace game {

class NoInternetDialog final : public UIViewQuartDialog {
 public:
  void Bind(platform::gui::Button* closeButton, platform::gui::Button* tryAgainButton);
  platform::gui::Button* CloseButton() const { return _closeButton.Get(); }
  platform::gui::Button* TryAgainButton() const { return _tryAgainButton.Get(); }

  void EnableCloseButton(bool trigger);

  void OnCloseButtonClick() { OnCloseButtonClicked.Raise(); }
  void OnTryAgainButtonClick() { OnTryAgainButtonClicked.Raise(); }
  platform::Event<> OnCloseButtonClicked;
  platform::Event<> OnTryAgainButtonClicked;

 private:
  platform::Ref<platform::gui::Button> _closeButton;
  platform::Ref<platform::gui::Button> _tryAgainButton;
  DialogButtonLinks _links;
};

}  // namespace game
