#pragma once
// RestartDialog: after giving up a failed regular level, offers playing it again (a life) or going
// back to the menu. The view model turns the buttons off; the click methods only raise.
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "platform/base/event.h"

namespace game {

class RestartDialog final : public UIViewQuartDialog {
 public:
  struct Widgets {
    platform::gui::Label* AddText = nullptr;
    platform::gui::Label* BodyText = nullptr;
    platform::scene::GameObject* HeartBlock = nullptr;
    platform::scene::GameObject* InfinityHeartBlock = nullptr;
    platform::gui::Button* RestartButton = nullptr;
    platform::gui::Button* ExitButton = nullptr;
  };

  void Bind(Widgets widgets);
  const Widgets& Parts() const { return _widgets; }

  void Setup(bool isInfinity);
  void Interactable(bool trigger);
  void SetBodyText(const std::string& text);

  void OnRestartButtonClick() { OnRestartButtonClicked.Raise(); }
  void OnExitButtonClick() { OnExitButtonClicked.Raise(); }
  platform::Event<> OnRestartButtonClicked;
  platform::Event<> OnExitButtonClicked;

 private:
  Widgets _widgets;
  DialogButtonLinks _links;
};

}  // namespace game
