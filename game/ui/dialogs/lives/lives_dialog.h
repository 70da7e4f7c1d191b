#pragma once
// LivesDialog: the current lives, the refill countdown, one free life for a rewarded ad, a full refill
// from the market and a back button. Its layout is one of four states the view model picks.
//
//   view.ResetDialog();           // timer, effect, infinity heart and every button hidden, buttons on
//   view.SetDialogToBig();        // the no-lives layout: the window 1020 high (840 otherwise)
//
// The OK button raises the back click. Main thread only; missing widgets are skipped.
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "game/ui/kit/ui_ad_button_component.h"
#include "platform/base/event.h"

namespace game {

class LivesDialog final : public UIViewQuartDialog {
 public:
  static constexpr float kBigHeight = 1020.0f;
  static constexpr float kSmallHeight = 840.0f;

  struct Widgets {
    platform::gui::Label* Title = nullptr;
    platform::gui::Label* Timer = nullptr;
    platform::gui::Label* Hearts = nullptr;
    platform::gui::Label* Body = nullptr;
    platform::scene::GameObject* InfinityHeart = nullptr;
    platform::scene::GameObject* Effect1 = nullptr;
    platform::gui::Button* OkButton = nullptr;
    platform::gui::Button* GetButton = nullptr;
    UIAdButtonComponent* GetButtonLook = nullptr;  // the free-life button's image and frame
    platform::gui::Button* PriceButton = nullptr;
    platform::scene::Transform* Window = nullptr;
  };

  void Bind(Widgets widgets);
  const Widgets& Parts() const { return _widgets; }

  void Interactable(bool trigger);
  void ResetDialog();
  void SetDialogToBig() { SetWindowHeight(kBigHeight); }
  void SetDialogToSmall() { SetWindowHeight(kSmallHeight); }
  void SetTitle(const std::string& text);
  void SetBody(const std::string& text);
  void SetTimer(const std::string& text);
  void SetHearts(const std::string& text);
  void ShowTimer() { Reveal(_widgets.Timer); }
  void ShowEffect() { Reveal(_widgets.Effect1); }
  void ShowInfinityHeart() { Reveal(_widgets.InfinityHeart); }
  void ShowOkButton() { Reveal(_widgets.OkButton); }
  void ShowGetButton() { Reveal(_widgets.GetButton); }
  void ShowPriceButton() { Reveal(_widgets.PriceButton); }
  // The free-life button's look for a rewarded ad ready or not.
  void SetGetButtonReady(bool ready);

  void OnGetFreeButtonClick() { OnGetFreeButtonClicked.Raise(); }
  void OnGetFullButtonClick() { OnGetFullButtonClicked.Raise(); }
  void OnBackButtonClick() { OnBackButtonClicked.Raise(); }
  platform::Event<> OnGetFreeButtonClicked;
  platform::Event<> OnGetFullButtonClicked;
  platform::Event<> OnBackButtonClicked;

 private:
  static void Reveal(platform::scene::GameObject* object);
  static void Reveal(platform::gui::Label* label);
  static void Reveal(platform::gui::Button* button);
  void SetWindowHeight(float height);

  Widgets _widgets;
  DialogButtonLinks _links;
};

}  // namespace game
