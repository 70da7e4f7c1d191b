/*
 * View of the privacy dialog: Bind connects three buttons to click methods that raise events, and
 * the accept button can also report its place on screen.
 */
#include "game/ui/dialogs/gdpr/gdpr_dialog.h"

#include "game/ui/dialogs/dialog_widgets.h"
#include "platform/base/bind_weak.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/rect_transform.h"

namespace game {

using namespace dialog_widgets;

void GdprDialog::Bind(Widgets widgets) {
  _widgets = widgets;
  _links.Clear();
  _links.Link(_widgets.TermsButton, platform::BindWeak(this, &GdprDialog::OnTermsButtonClick));
  _links.Link(_widgets.PrivacyButton, platform::BindWeak(this, &GdprDialog::OnPrivacyButtonClick));
  _links.Link(_widgets.Apply, platform::BindWeak(this, &GdprDialog::OnAcceptButtonClick));
}

// Covers the accept button only; the terms and privacy links are left as they are.
void GdprDialog::Interactable(bool trigger) { SetInteractable(_widgets.Apply, trigger); }

void GdprDialog::OnAcceptButtonClick() {
  Interactable(false);
  OnAcceptButtonClicked.Raise();
}

std::optional<platform::Vector2> GdprDialog::AcceptButtonScreenCenter() const {
  auto* button = _widgets.Apply;
  auto* gui = platform::gui::GuiSystem::TryCurrent();
  if (!button || !gui) return std::nullopt;
  auto* rect = button->gameObject().GetComponent<platform::gui::RectTransform>();
  if (!rect) return std::nullopt;
  platform::Vector2 center{};
  // The four corners at a quarter each give their average. Corners (0,0), (0,40), (100,40) and
  // (100,0) sum to (200,80), which gives the centre (50,20).
  for (const auto& corner : rect->WorldCorners()) center += corner.XY() * 0.25f;
  return gui->WorldToScreen(center);
}

}  // namespace game
