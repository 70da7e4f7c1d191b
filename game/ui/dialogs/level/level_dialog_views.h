#pragma once
// The passive views of the four dialogs that end a level. Each is the root component of its template
// under content/templates/ui/dialogs/; the template's fields bind the widgets (Bind), and each
// button's platform Button raises the view's click method, which raises the click event.
//
//   FailDialog& view = viewDialogService->GetOrCreateIfNotExist<FailDialog>();
//   auto c = view.OnContinueButtonClicked.Subscribe([weak] { ... });
//   view.Interactable(false);            // the view model decides; the views never disable themselves
//
// A click reaches the event only while its Button is interactable (its own flag and the groups
// above). Handlers may dispose the view: the click methods touch nothing of the view after raising.
//
// Watch-ad buttons look the way they act (UIAdButtonComponent): the finish dialog's extra star and
// the hidden-stuff fail dialog's lives take taps, and look on, only while the dialog is interactable
// and the view model reported an ad ready; the fail dialog's extra time always takes the tap and only
// its look follows the ad.
//
// Lifetime: widgets are children of the view's object and go with it; a missing widget is
// skipped by every setter. Main thread only.
#include <vector>

#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "game/ui/kit/ui_ad_button_component.h"
#include "game/ui/views/view_dialog_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/button.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

// Connects a platform Button's clicks to a view's click method for as long as both live.
class DialogButtonLinks {
 public:
  void Link(platform::gui::Button* button, std::function<void()> click);
  void Clear() { _connections.Clear(); }

 private:
  platform::ConnectionBag _connections;
};

class FinishRegularDialog final : public UIViewFadeDialog, public ISafeDialog {
 public:
  static constexpr float kShowSeconds = 0.66f;

  struct Widgets {
    platform::gui::CanvasGroup* CharacterView = nullptr;
    platform::gui::Label* TextTitle = nullptr;
    std::vector<platform::gui::Image*> CharacterItems;  // each item's Fill, in progression order
    platform::scene::GameObject* StarsEffect = nullptr;
    platform::scene::GameObject* ShineAnimalEffect = nullptr;
    platform::gui::Label* Percents = nullptr;
    platform::gui::Label* TapContinue = nullptr;
    platform::gui::Button* Blank = nullptr;
    platform::gui::CanvasGroup* FinishView = nullptr;
    platform::scene::Transform* Shine = nullptr;
    platform::scene::Transform* Star = nullptr;
    platform::scene::Transform* SmallStar = nullptr;
    platform::gui::Label* TextStars = nullptr;
    platform::gui::Label* TextGetAds = nullptr;
    platform::scene::GameObject* MarkNewCharacter = nullptr;
    platform::scene::GameObject* StarsEffectButton = nullptr;
    platform::gui::Button* AdButton = nullptr;
    UIAdButtonComponent* AdButtonLook = nullptr;  // on the AdButton's object
    platform::gui::Button* ContinueButton = nullptr;
    platform::gui::Button* ExitButtonWhenFull = nullptr;  // raises the exit click
    platform::gui::Button* ExitButton = nullptr;
  };

  void Bind(Widgets widgets);
  const Widgets& Parts() const { return _widgets; }

  // A slower fade in (0.66 s OutQuart); the showing flag is set before it starts.
  void Show(Action callback) override;

  void EnableButtons(bool trigger);
  void Interactable(bool trigger);
  // Whether a rewarded ad is ready for the extra star.
  void SetAdReady(bool ready);
  void SetCharacter(int index);
  void SetCharacterFillAmount(int index, float fillAmount);
  void SetToFull();

  void OnBlankButtonClick() { OnBlankButtonClicked.Raise(); }
  void OnAdButtonClick() { OnAdButtonClicked.Raise(); }
  void OnGoButtonClick() { OnContinueButtonClicked.Raise(); }
  void OnExitButtonClick() { OnExitButtonClicked.Raise(); }

  platform::Event<> OnBlankButtonClicked;
  platform::Event<> OnAdButtonClicked;
  platform::Event<> OnContinueButtonClicked;
  platform::Event<> OnExitButtonClicked;

 private:
  void ApplyAdButton();

  Widgets _widgets;
  DialogButtonLinks _links;
  bool _interactable = true;
  bool _adReady = false;
};

class FinishStuffDialog final : public UIViewFadeDialog, public ISafeDialog {
 public:
  static constexpr float kShineSeconds = 0.45f;

  void Bind(platform::scene::Transform* animationZone, platform::scene::Transform* shine,
            platform::gui::Button* exitButton);

  void Interactable(bool trigger);
  // Shine scale 0, then to 1 in 0.45 s OutBounce.
  void PlayShine();
  // Where the room picture's win animation flies: the zone's position transformed as its own local point.
  platform::Vector3 GetWorldShinePoint() const;
  platform::gui::Button* ExitButton() const { return _exitButton.Get(); }
  platform::scene::Transform* Shine() const { return _shine.Get(); }
  // The rectangle the room picture is fitted into by its win animation.
  platform::scene::Transform* AnimationZone() const { return _animationZone.Get(); }

  void OnExitButtonClick() { OnExitButtonClicked.Raise(); }
  platform::Event<> OnExitButtonClicked;

 private:
  platform::Ref<platform::scene::Transform> _animationZone;
  platform::Ref<platform::scene::Transform> _shine;
  platform::Ref<platform::gui::Button> _exitButton;
  DialogButtonLinks _links;
};

class FailDialog final : public UIViewFadeDialog {
 public:
  struct Widgets {
    platform::gui::Label* ContinueText = nullptr;
    UIAdButtonComponent* ContinueButtonLook = nullptr;  // its image and frame, on the ContinueButton's object
    platform::scene::GameObject* GiveUpBlock = nullptr;
    platform::scene::GameObject* GiveUpWithFineBlock = nullptr;
    platform::gui::Button* ContinueButton = nullptr;
    platform::gui::Button* RestartButton = nullptr;
  };

  void Bind(Widgets widgets);
  const Widgets& Parts() const { return _widgets; }

  // The plain give-up block while infinite lives run, the one that costs a life otherwise.
  void Setup(bool isInfinity);
  void Interactable(bool trigger);
  void SetContinueText(const std::string& text);
  // The continue button's look for an ad ready or not; it takes the tap either way.
  void SetContinueReady(bool ready);

  void OnContinueButtonClick() { OnContinueButtonClicked.Raise(); }
  void OnRestartButtonClick() { OnRestartButtonClicked.Raise(); }
  platform::Event<> OnContinueButtonClicked;
  platform::Event<> OnRestartButtonClicked;

 private:
  Widgets _widgets;
  DialogButtonLinks _links;
};

class FailStuffDialog final : public UIViewFadeDialog {
 public:
  void Bind(platform::gui::Label* adText, platform::gui::Button* adButton, platform::gui::Button* exitButton);

  void Interactable(bool trigger);
  void SetAdText(const std::string& text);
  // Whether a rewarded ad is ready for the lives.
  void SetAdReady(bool ready);
  platform::gui::Label* AdText() const { return _adText.Get(); }
  platform::gui::Button* AdButton() const { return _adButton.Get(); }
  // The look on the AdButton's object.
  UIAdButtonComponent* AdButtonLook() const { return _adButtonLook.Get(); }
  platform::gui::Button* ExitButton() const { return _exitButton.Get(); }

  void OnAdButtonClick() { OnAdButtonClicked.Raise(); }
  void OnExitButtonClick() { OnExitButtonClicked.Raise(); }
  platform::Event<> OnAdButtonClicked;
  platform::Event<> OnExitButtonClicked;

 private:
  void ApplyAdButton();

  platform::Ref<platform::gui::Label> _adText;
  platform::Ref<platform::gui::Button> _adButton;
  platform::Ref<UIAdButtonComponent> _adButtonLook;
  platform::Ref<platform::gui::Button> _exitButton;
  DialogButtonLinks _links;
  bool _interactable = true;
  bool _adReady = false;
};

}  // namespace game
