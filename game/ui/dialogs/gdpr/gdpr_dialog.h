#pragma once
// GdprDialog: the privacy dialog of the first start (and of the settings' privacy button): the terms
// and privacy links and one accept button.
//
//   view.Interactable(true);
//   auto c = view.OnAcceptButtonClicked.Subscribe([weak] { ... });
//
// Accept turns its button off before it raises its event: one tap, one accept. The links leave the
// dialog open, so they stay on.
#include <optional>

#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "platform/base/event.h"
#include "platform/base/vector.h"

namespace game {

class GdprDialog final : public UIViewQuartDialog {
 public:
  struct Widgets {
    platform::gui::Button* TermsButton = nullptr;
    platform::gui::Button* PrivacyButton = nullptr;
    platform::gui::Button* Apply = nullptr;
  };

  void Bind(Widgets widgets);
  const Widgets& Parts() const { return _widgets; }

  void Interactable(bool trigger);
  // Shown and its show animation over: a tap now reaches the accept button.
  bool IsInteractive() const { return IsShowing() && !IsInProcess(); }
  // The accept button's centre in screen pixels (origin bottom-left), for the headless auto-accept.
  std::optional<platform::Vector2> AcceptButtonScreenCenter() const;

  void OnTermsButtonClick() { OnTermsOfServiceButtonClicked.Raise(); }
  void OnPrivacyButtonClick() { OnPrivacyPolicyButtonClicked.Raise(); }
  void OnAcceptButtonClick();
  platform::Event<> OnTermsOfServiceButtonClicked;
  platform::Event<> OnPrivacyPolicyButtonClicked;
  platform::Event<> OnAcceptButtonClicked;

 private:
  Widgets _widgets;
  DialogButtonLinks _links;
};

}  // namespace game
