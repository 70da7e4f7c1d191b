/*
 * Holds the exit dialog's widgets and turns button taps into events. Bind stores the widgets and
 * links the buttons; the other methods then act on that stored set, and a widget that is null is
 * skipped.
 */
#include "game/ui/dialogs/exit/exit_dialog.h"

#include "game/ui/dialogs/dialog_widgets.h"
#include "platform/base/bind_weak.h"

namespace game {

using namespace dialog_widgets;

void ExitDialog::Bind(Widgets widgets) {
  _widgets = widgets;
  // Drops the links of an earlier Bind, so that binding again does not leave old buttons
  // connected.
  _links.Clear();
  _links.Link(_widgets.ContinueButton, platform::BindWeak(this, &ExitDialog::OnContinueButtonClick));
  _links.Link(_widgets.ExitButton, platform::BindWeak(this, &ExitDialog::OnExitButtonClick));
}

void ExitDialog::Setup(bool isInfinity) {
  SetActive(_widgets.HeartBlock, !isInfinity);
  SetActive(_widgets.InfinityHeartBlock, isInfinity);
}

void ExitDialog::Interactable(bool trigger) {
  SetInteractable(_widgets.ContinueButton, trigger);
  SetInteractable(_widgets.ExitButton, trigger);
}

void ExitDialog::SetBodyText(const std::string& text) { SetText(_widgets.BodyText, text); }

void ExitDialog::OnContinueButtonClick() {
  Interactable(false);
  OnContinueButtonClicked.Raise();
}

void ExitDialog::OnExitButtonClick() {
  Interactable(false);
  OnExitButtonClicked.Raise();
}

}  // namespace game
