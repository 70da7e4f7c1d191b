/*
 * Draws the rate-us prompt and turns taps into events; it keeps no rating of its own, so the lit
 * stars simply follow the index given to UpdateRateUs. Bind comes first, because the other methods
 * work on the widgets it stores.
 */
#include "game/ui/dialogs/rate_us/rate_us_dialog.h"

#include "game/ui/dialogs/dialog_widgets.h"
#include "platform/base/bind_weak.h"
#include "platform/gui/canvas_group.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/sequence.h"

namespace game {

using namespace dialog_widgets;

void RateUsDialog::Bind(Widgets widgets) {
  _widgets = std::move(widgets);
  _links.Clear();
  // Each lambda captures its own copy of the index, so the third button reports 2 however far the
  // loop has run since.
  for (size_t i = 0; i < _widgets.StarButtons.size(); ++i) {
    const int index = static_cast<int>(i);
    _links.Link(_widgets.StarButtons[i],
                platform::BindWeak(this, [index](RateUsDialog& view) { view.OnStarClick(index); }));
  }
  if (_widgets.ButtonRate) {
    _links.Link(_widgets.ButtonRate->GetComponent<platform::gui::Button>(),
                platform::BindWeak(this, &RateUsDialog::OnRateUsButtonClick));
  }
  if (_widgets.ButtonMaybeLater) {
    _links.Link(_widgets.ButtonMaybeLater->gameObject().GetComponent<platform::gui::Button>(),
                platform::BindWeak(this, &RateUsDialog::OnBackButtonClick));
  }
}

void RateUsDialog::UpdateRateUs(int index) {
  SetActive(_widgets.ButtonRate, index >= 0);
  SetActive(_widgets.ButtonRateDisabled, index < 0);
  // Stars up to and including index are lit: 2 lights the first three, -1 none. The cast keeps the
  // comparison signed; compared as size_t, -1 would become a huge number and light them all.
  for (size_t i = 0; i < _widgets.Stars.size(); ++i) SetActive(_widgets.Stars[i], static_cast<int>(i) <= index);
}

void RateUsDialog::DoMaybeLater() {
  auto* group = _widgets.ButtonMaybeLater;
  if (!group) return;
  // A sequence left from an earlier call would otherwise go on and show the button on its old
  // schedule.
  if (_maybeLater) _maybeLater->Kill();
  group->gameObject().SetActive(false);
  group->SetAlpha(0.0f);
  auto sequence = platform::tween::Sequence::Create();
  sequence->AppendInterval(kMaybeLaterDelay);
  sequence->AppendCallback(platform::BindWeak(
      platform::Ref<platform::gui::CanvasGroup>(group),
      [](platform::gui::CanvasGroup& g) { g.gameObject().SetActive(true); }));
  sequence->Append(platform::tween::FadeTo(*group, 1.0f, kMaybeLaterFade));
  sequence->SetTarget(*this);
  _maybeLater = sequence;
}

}  // namespace game
