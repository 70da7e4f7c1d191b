#pragma once
// UIRegularTab: the view of the menu's main tab: the play button with the next level's number, the
// character-progress panel, the polaroid and the offer area.
//
// Children bound by name: PlayButton (UIButtonComponent) with LvlText (Label), Polaroid (UIPolaroid),
// Progression (UIRegularProgression), OfferContent.
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/menu/ui_tab.h"
#include "game/ui/tabs/regular/ui_polaroid.h"
#include "game/ui/tabs/regular/ui_regular_progression.h"
#include "platform/base/event.h"

namespace game {

class UIRegularTab final : public UITab {
 public:
  struct Parts {
    UIButtonComponent* playButton = nullptr;
    platform::gui::Label* lvlText = nullptr;
    UIPolaroid* polaroid = nullptr;
    UIRegularProgression* progression = nullptr;
    platform::scene::Transform* offerContent = nullptr;
  };
  void Bind(const Parts& parts);

  UIPolaroid* Polaroid() const { return _polaroid.Get(); }
  UIRegularProgression* Progression() const { return _progression.Get(); }
  platform::scene::Transform* OfferContent() const { return _offerContent.Get(); }
  platform::gui::Label* LvlText() const { return _lvlText.Get(); }
  UIButtonComponent* PlayButton() const { return _playButton.Get(); }

  void OnStartButtonClick() { OnStartButtonClicked.Raise(); }

  platform::Event<> OnStartButtonClicked;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Ref<UIButtonComponent> _playButton;
  platform::Ref<platform::gui::Label> _lvlText;
  platform::Ref<UIPolaroid> _polaroid;
  platform::Ref<UIRegularProgression> _progression;
  platform::Ref<platform::scene::Transform> _offerContent;
  platform::ScopedConnection _playClicked;
};

}  // namespace game
