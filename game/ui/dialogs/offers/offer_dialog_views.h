#pragma once
// The passive views of the offer dialogs. OfferDialog sells one bundle (buy and close buttons, the
// price); its kinds add two titles by language (no-ads, infinite lives, more hints) or a row for the
// bundle's preview items (newbie set, sleuth and detective packs). PlayOfferDialog sends the player
// to the other kind of level (play and close buttons).
//
//   auto c = view.OnBuyButtonClicked.Subscribe(...);
//   view.SetInteractable(false);           // both buttons; the view model decides
//   view.SetLocalizationToRus(true);       // TitleRu shown, TitleEn hidden
//
// Template: children Window/BuyButton (with Price), Window/CloseButton (Window/PlayButton for the
// play offers); optional references "TitleEn", "TitleRu", "Content". A missing part is skipped by
// every setter. Main thread only.
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/button.h"
#include "platform/gui/label.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

class OfferDialog : public UIViewQuartDialog {
 public:
  struct Widgets {
    platform::gui::Button* BuyButton = nullptr;
    platform::gui::Button* CloseButton = nullptr;
    platform::gui::Label* Price = nullptr;
    platform::scene::GameObject* TitleEn = nullptr;
    platform::scene::GameObject* TitleRu = nullptr;
    platform::scene::Transform* Content = nullptr;
  };

  platform::Event<> OnBuyButtonClicked;
  platform::Event<> OnBackButtonClicked;

  void Bind(const Widgets& widgets);
  void SetInteractable(bool trigger);
  void SetLocalizationToRus(bool isRus);
  platform::scene::Transform* Content() const { return _content.Get(); }
  platform::gui::Button* BuyButton() const { return _buyButton.Get(); }
  platform::gui::Button* CloseButton() const { return _closeButton.Get(); }

  void OnBuyButtonClick() { OnBuyButtonClicked.Raise(); }
  void OnBackButtonClick() { OnBackButtonClicked.Raise(); }

 private:
  platform::Ref<platform::gui::Button> _buyButton;
  platform::Ref<platform::gui::Button> _closeButton;
  platform::Ref<platform::gui::Label> _price;
  platform::Ref<platform::scene::GameObject> _titleEn;
  platform::Ref<platform::scene::GameObject> _titleRu;
  platform::Ref<platform::scene::Transform> _content;
  DialogButtonLinks _links;
};

class NoAdsOfferDialog final : public OfferDialog {};
// AnimatorMain: the heart that beats once when the dialog shows ("Show").
class InfinityLivesOfferDialog final : public OfferDialog {
 public:
  void SetAnimatorMain(platform::scene::Transform* main) { _animatorMain = main; }
  platform::scene::Transform* AnimatorMain() const { return _animatorMain.Get(); }
  void PlayShow();

 private:
  platform::Ref<platform::scene::Transform> _animatorMain;
};
class MoreHintsOfferDialog final : public OfferDialog {};
class NewbieSetOfferDialog final : public OfferDialog {};
class SleuthPackOfferDialog final : public OfferDialog {};
class DetectivePackOfferDialog final : public OfferDialog {};

class PlayOfferDialog : public UIViewQuartDialog {
 public:
  platform::Event<> OnPlayButtonClicked;
  platform::Event<> OnBackButtonClicked;

  void Bind(platform::gui::Button* playButton, platform::gui::Button* closeButton);
  void SetInteractable(bool trigger);
  platform::gui::Button* PlayButton() const { return _playButton.Get(); }
  platform::gui::Button* CloseButton() const { return _closeButton.Get(); }

  void OnPlayButtonClick() { OnPlayButtonClicked.Raise(); }
  void OnBackButtonClick() { OnBackButtonClicked.Raise(); }

 private:
  platform::Ref<platform::gui::Button> _playButton;
  platform::Ref<platform::gui::Button> _closeButton;
  DialogButtonLinks _links;
};

class HiddenStuffOfferDialog final : public PlayOfferDialog {};
class RegularOfferDialog final : public PlayOfferDialog {};

}  // namespace game
