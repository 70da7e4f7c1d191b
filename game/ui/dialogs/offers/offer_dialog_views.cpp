/*
 * Keeps the widgets handed to Bind and turns button clicks into events, while the view models call
 * the setters to act on those widgets. Bind has to come first, as until then the references are
 * empty and the setters do nothing. What a click leads to is left to the event's subscribers.
 */
#include "game/ui/dialogs/offers/offer_dialog_views.h"

#include "platform/base/bind_weak.h"
#include "platform/tween/transform_tweens.h"

namespace game {

namespace {

void SetButton(platform::gui::Button* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

}  // namespace

void OfferDialog::Bind(const Widgets& widgets) {
  _buyButton = widgets.BuyButton;
  _closeButton = widgets.CloseButton;
  _price = widgets.Price;
  _titleEn = widgets.TitleEn;
  _titleRu = widgets.TitleRu;
  _content = widgets.Content;
  // Old links go before new ones are added, so a second Bind does not pile up handlers.
  _links.Clear();
  _links.Link(widgets.BuyButton, platform::BindWeak(this, &OfferDialog::OnBuyButtonClick));
  _links.Link(widgets.CloseButton, platform::BindWeak(this, &OfferDialog::OnBackButtonClick));
}

void OfferDialog::SetInteractable(bool trigger) {
  SetButton(_buyButton.Get(), trigger);
  SetButton(_closeButton.Get(), trigger);
}

// With both titles present exactly one is active. If a template has just TitleEn, passing true
// hides it and shows no title.
void OfferDialog::SetLocalizationToRus(bool isRus) {
  if (auto* ru = _titleRu.Get()) ru->SetActive(isRus);
  if (auto* en = _titleEn.Get()) en->SetActive(!isRus);
}

void PlayOfferDialog::Bind(platform::gui::Button* playButton, platform::gui::Button* closeButton) {
  _playButton = playButton;
  _closeButton = closeButton;
  _links.Clear();
  _links.Link(playButton, platform::BindWeak(this, &PlayOfferDialog::OnPlayButtonClick));
  _links.Link(closeButton, platform::BindWeak(this, &PlayOfferDialog::OnBackButtonClick));
}

void PlayOfferDialog::SetInteractable(bool trigger) {
  SetButton(_playButton.Get(), trigger);
  SetButton(_closeButton.Get(), trigger);
}

// The z part is 0, so the punch acts on x and y; with no transform set nothing plays.
void InfinityLivesOfferDialog::PlayShow() {
  if (auto* main = _animatorMain.Get()) platform::tween::PunchScale(*main, {0.12f, 0.12f, 0}, 0.6f, 4);
}

}  // namespace game
