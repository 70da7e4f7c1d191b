#pragma once
// ExitDialog: asks whether to leave the running level; the heart block tells that leaving costs a
// life, the infinity block that it costs nothing while infinite lives run.
//
//   view.Setup(isInfinity);
//   auto c = view.OnExitButtonClicked.Subscribe([weak] { ... });
//
// Both click methods turn both buttons off before they raise their event: one tap, one action.
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "platform/base/event.h"

namespace game {

class ExitDialog final : public UIViewQuartDialog {
 public:
  struct Widgets {
    platform::scene::GameObject* HeartBlock = nullptr;
    platform::scene::GameObject* InfinityHeartBlock = nullptr;
    platform::gui::Label* BodyText = nullptr;
    platform::gui::Button* ContinueButton = nullptr;
    platform::gui::Button* ExitButton = nullptr;
  };

  void Bind(Widgets widgets);
  const Widgets& Parts() const { return _widgets; }

  void Setup(bool isInfinity);
  void Interactable(bool trigger);
  void SetBodyText(const std::string& text);

  void OnContinueButtonClick();
  void OnExitButtonClick();
  platform::Event<> OnContinueButtonClicked;
  platform::Event<> OnExitButtonClicked;

 private:
  Widgets _widgets;
  DialogButtonLinks _links;
};

}  // namespace game
