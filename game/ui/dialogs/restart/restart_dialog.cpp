/*
 * Shows the restart prompt and forwards its two buttons as events, leaving every decision to the
 * listener. Bind stores the widgets the other methods use, so it comes first.
 */
#include "game/ui/dialogs/restart/restart_dialog.h"

#include "game/ui/dialogs/dialog_widgets.h"
#include "platform/base/bind_weak.h"

namespace game {

using namespace dialog_widgets;

void RestartDialog::Bind(Widgets widgets) {
  _widgets = widgets;
  _links.Clear();
  _links.Link(_widgets.RestartButton, platform::BindWeak(this, &RestartDialog::OnRestartButtonClick));
  _links.Link(_widgets.ExitButton, platform::BindWeak(this, &RestartDialog::OnExitButtonClick));
}

// Exactly one of the two heart blocks is switched on, so calling it again after the lives state
// changes swaps them without a reset.
void RestartDialog::Setup(bool isInfinity) {
  if (_widgets.AddText) _widgets.AddText->gameObject().SetActive(true);
  SetActive(_widgets.HeartBlock, !isInfinity);
  SetActive(_widgets.InfinityHeartBlock, isInfinity);
}

void RestartDialog::Interactable(bool trigger) {
  SetInteractable(_widgets.RestartButton, trigger);
  SetInteractable(_widgets.ExitButton, trigger);
}

void RestartDialog::SetBodyText(const std::string& text) { SetText(_widgets.BodyText, text); }

}  // namespace game
